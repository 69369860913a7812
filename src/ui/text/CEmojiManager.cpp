/*
 * Finds emoji in a text by their byte codes and fits the text into a label. The shared manager
 * loads its table on first use. takePiece() splits a text into emoji and single characters, a step
 * that RichText uses too. For a label, cut() measures these pieces, keeps what fits and joins
 * neighbouring characters into stretches; show() then sets the label's own text or builds children
 * for it. Pieces and stretches hold views of the picture names in m_emoji, which is filled only in
 * the constructor.
 */
#include "ui/text/CEmojiManager.h"

#include <charconv>

#include "common/text/Encoding.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/io/XmlElement.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Font.h"

using namespace engine;

namespace {

/// What an emoji counts for when a text is cut.
constexpr int kEmojiWidth = 22;
constexpr std::string_view kUndrawable = "□";

/// Each group of four hexadecimal digits gives one byte.
std::string decodeCode(std::string_view groups) {
    // "0041 0042" gives the two bytes of "AB". A group of another length or with other characters
    // is logged and left out, while the groups around it still count.
    std::string bytes;
    for (const std::string& group : StringTool::split(groups, " ")) {
        unsigned value = 0;
        const char* end = group.data() + group.size();
        if (group.size() == 4 && std::from_chars(group.data(), end, value, 16).ptr == end) {
            bytes += static_cast<char>(value);
        } else {
            log::error("emoji code group {} is not four hexadecimal digits", group);
        }
    }
    return bytes;
}

// A line break counts as drawable, so that takePiece() hands it on unchanged; RichText::layOut()
// looks for it to start a new line.
bool canDraw(std::string_view character) {
    return character == "\n" || Font::shared(false).has(utf8::take(character));
}

}  // namespace

CEmojiManager* CEmojiManager::shareEmojiManager() {
    // The instance is made once and never deleted, so the picture names that its methods return as
    // views stay valid. Without the picture file the table is not read at all.
    static auto* instance = [] {
        FrameCache::shared().addFrames("emoji/emoji.plist");
        return new CEmojiManager(Files::exists("emoji/emoji.png") ? Files::read("emoji/emoji.xml").value_or("") : "");
    }();
    return instance;
}

CEmojiManager::CEmojiManager(std::string_view table) {
    for (const XmlElement& item : XmlElement::parse(table, "EmoJi").children("Item")) {
        // An item needs its picture and both codes; one that lacks an attribute is passed over.
        if (!item.has("file") || !item.has("u1") || !item.has("u2")) continue;
        m_emoji.push_back({decodeCode(item.text("u1")), decodeCode(item.text("u2")), item.text("file")});
    }
}

std::string_view CEmojiManager::getEmojiFile(std::string_view text, std::size_t& length) const {
    for (const stEmojiInfo& emoji : m_emoji) {
        for (const std::string* code : {&emoji.code1, &emoji.code2}) {
            // An empty code would match the start of every text. The first match in table order
            // wins, even if a later code is longer.
            if (code->empty() || !text.starts_with(*code)) continue;
            length = code->size();
            return emoji.picture;
        }
    }
    return {};
}

CEmojiManager::Piece CEmojiManager::takePiece(std::string_view& text) const {
    // Starts as the length of one ordinary character. getEmojiFile() changes it only when it finds
    // an emoji, so one variable serves both cases.
    std::size_t length = Utilities::getSkipCharLength(text);
    const std::string_view picture = getEmojiFile(text, length);
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length);
    // The piece's text is a view into the caller's text unless it is "□", so that text must
    // outlive the piece. An emoji is not checked against the font, because its picture is drawn
    // instead.
    return {!picture.empty() || canDraw(taken) ? taken : kUndrawable, picture};
}

Ref<Node> CEmojiManager::makeFace(std::string_view picture, float fontSize) {
    const auto face = make<Node>();
    // At font size 20 the face is 22 wide and as high as a line of text. The picture is a square
    // of that width, centred in it.
    face->setSize({fontSize * 1.1f, Label::measure("M", fontSize).height});
    auto* sprite = face->add<Sprite>(picture);
    sprite->setSize({face->width(), face->width()});
    sprite->setPosition(face->size().center());
    return face;
}

std::vector<CEmojiManager::Stretch> CEmojiManager::cut(std::string_view text, const Label& label, float width,
                                                       std::string_view mark) const {
    const auto widthOf = [&](const Piece& piece) {
        return piece.isEmoji() ? kEmojiWidth
                               : static_cast<int>(Label::measure(piece.text, label.fontSize(), label.isBold()).width);
    };
    // The whole text when it fits; else the longest start that fits with the mark after it.
    std::vector<std::pair<Piece, int>> pieces;
    int whole = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const Piece piece = takePiece(rest);
        pieces.emplace_back(piece, widthOf(piece));
        whole += pieces.back().second;
    }
    std::size_t kept = pieces.size();
    // A text that fits exactly stays whole, because the mark's width counts only once something
    // must go. Three emoji make 66; with a width of 60 and a mark of 10 two stay, as 10 + 22 + 22
    // = 54 and a third would make 76.
    if (whole > width) {
        const int markWidth =
            mark.empty() ? 0 : static_cast<int>(Label::measure(mark, label.fontSize(), label.isBold()).width);
        kept = 0;
        for (int used = markWidth; kept < pieces.size() && used + pieces[kept].second <= width; ++kept) {
            used += pieces[kept].second;
        }
    }

    std::vector<Stretch> stretches;
    const auto addText = [&](std::string_view more) {
        // Text joins the last stretch unless that one is a picture: the pieces a, b, face, c
        // become "ab", the face and "c". The mark joins the text before it in the same way.
        if (stretches.empty() || !stretches.back().picture.empty()) stretches.emplace_back();
        stretches.back().text += more;
    };
    for (std::size_t i = 0; i < kept; ++i) {
        const Piece& piece = pieces[i].first;
        if (piece.isEmoji()) {
            stretches.push_back({"", piece.picture});
        } else {
            addText(piece.text);
        }
    }
    if (kept < pieces.size() && !mark.empty()) addText(mark);
    return stretches;
}

Size CEmojiManager::show(const std::vector<Stretch>& stretches, Label& label) {
    // Clears what an earlier call built, so a label can be reused. The loop at the end also relies
    // on it, since it moves all children.
    label.removeAllChildren();
    const bool isPlain = stretches.size() == 1 && stretches.front().picture.empty();
    label.setText(isPlain ? stretches.front().text : "");
    if (isPlain || stretches.empty()) return {};

    label.setCascadeColor(true);
    Size whole;
    for (const Stretch& stretch : stretches) {
        Ref<Node> piece;
        if (stretch.picture.empty()) {
            const auto words = make<Label>(stretch.text, label.fontSize());
            words->setBold(label.isBold());
            piece = words;
        } else {
            piece = makeFace(stretch.picture, label.fontSize());
        }
        // The pieces stand side by side from x = 0 with their middles on one line, so text and
        // faces of different heights stay centred on each other.
        piece->setAnchor({0, 0.5f});
        piece->setX(whole.width);
        whole = {whole.width + piece->width(), std::max(whole.height, piece->height())};
        label.addChild(piece);
    }
    const Point anchor = label.anchor();
    // Places the row as the label's anchor would place its own text. For a label of size 0 by 0
    // with its anchor in the middle and a row of 60 by 20, the shift is -30 and 0, so the row runs
    // from -30 to 30.
    const Point shift{(label.width() - whole.width) * anchor.x,
                      (label.height() - whole.height) * anchor.y + whole.height / 2};
    for (const Ref<Node>& piece : label.children()) piece->setPosition(piece->position() + shift);
    return whole;
}

Size CEmojiManager::onCutShowText(std::string_view text, Label* label, float width) const {
    return show(cut(text, *label, width, "..."), *label);
}

std::string CEmojiManager::onCutShowText(std::string_view text, float width, Label* label) const {
    // A width of 0 or less empties the label. The returned text is also empty when emoji have
    // moved the words into children.
    show(cut(width > 0 ? text : "", *label, width, ""), *label);
    return label->text();
}

Size Utilities::onCutShowText(std::string_view text, Label* label, float width) {
    return CEmojiManager::shareEmojiManager()->onCutShowText(text, label, width);
}

std::string Utilities::onCutShowText(std::string_view text, float width, Label* label) {
    return CEmojiManager::shareEmojiManager()->onCutShowText(text, width, label);
}
