/*
 * Lays runs out as lines, each a child node that holds labels and emoji faces. reset() clears the
 * old lines, opens the first one, lets layOut() fill the lines run by run and at last calls
 * placeLines(), which needs the final widths and heights. A run goes on in the line where the one
 * before it ended. begin(), createLine(), append() and placeLines() also serve subclasses that
 * fill their lines differently.
 */
#include "ui/text/RichText.h"

#include "common/text/Encoding.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

Ref<RichText> RichText::create(std::span<const TextType> runs, Size size, Align align) {
    const auto text = make<RichText>();
    text->reset(runs, size, align);
    return text;
}

RichText::RichText() {
    setAnchor({0.5f, 0.5f});
    setCascadeColor(true);
}

void RichText::reset(std::span<const TextType> runs, Size size, Align align) {
    begin(runs);
    // layOut() writes into the last child, so one line must exist before the first run.
    createLine();
    for (const TextType& run : runs) layOut(run, size.width);
    placeLines(align);
}

void RichText::begin(std::span<const TextType> runs) {
    removeAllChildren();
    m_plainText.clear();
    for (const TextType& run : runs) m_plainText += run.text;
}

Node* RichText::createLine() {
    Node* line = add<Node>();
    line->setCascadeColor(true);
    return line;
}

void RichText::append(Node& line, Ref<Node> piece) {
    // With the anchor at the lower left corner, pieces of different heights share a bottom edge.
    // The position is the line's width before it grows by this piece.
    piece->setAnchor({});
    piece->setPosition({line.width(), 0});
    line.setSize({line.width() + piece->box().width, std::max(line.height(), piece->box().height)});
    line.addChild(std::move(piece));
}

Ref<Label> RichText::labelFor(const TextType& run, std::string_view text) {
    const auto label = make<Label>(text, run.size);
    label->setColor(run.color);
    label->setOpacity(run.color.a);
    return label;
}

void RichText::layOut(const TextType& run, float wrapWidth) {
    // Characters that follow each other on a line share one label.
    std::string pending;
    float pendingWidth = 0;
    const auto line = [this]() -> Node& { return *children().back(); };
    const auto flush = [&] {
        if (!pending.empty()) append(line(), labelFor(run, pending));
        pending.clear();
        pendingWidth = 0;
    };

    for (std::string_view rest = run.text; !rest.empty();) {
        const CEmojiManager::Piece piece = CEmojiManager::shareEmojiManager()->takePiece(rest);
        if (piece.text == "\n") {
            flush();
            // An empty line would have no height and vanish between its neighbours, so it takes
            // the run's font size.
            if (line().height() == 0) line().setSize({0, run.size});
            createLine();
            continue;
        }
        const Ref<Node> face = piece.isEmoji() ? CEmojiManager::makeFace(piece.picture, run.size) : nullptr;
        const float width = face ? face->width() : Label::measure(piece.text, run.size).width;
        const float used = line().width() + pendingWidth;
        // With a wrap width of 100 and 95 used, a character 10 wide goes to the next line. A piece
        // wider than the whole line stays on an empty one, as moving it would only leave a blank
        // line.
        const bool wraps = wrapWidth > 0 && used > 0 && used + width > wrapWidth;
        // The waiting characters go out first: they belong to the line before the wrap and stand
        // to the left of the face.
        if (wraps || face) flush();
        if (wraps) createLine();
        if (face) {
            face->setOpacity(run.color.a);
            append(line(), face);
        } else {
            pending += piece.text;
            pendingWidth += width;
        }
    }
    flush();
}

void RichText::placeLines(Align align) {
    Size whole;
    for (const Ref<Node>& line : children())
        whole = {std::max(whole.width, line->width()), whole.height + line->height()};
    setSize(whole);

    const float share = align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
    // Lines are placed downwards from the top edge. Heights 20 and 30 make 50, so the first line
    // stands at y = 30 and the second at 0.
    float y = whole.height;
    for (const Ref<Node>& line : children()) {
        y -= line->height();
        line->setPosition({(whole.width - line->width()) * share, y});
    }
}
