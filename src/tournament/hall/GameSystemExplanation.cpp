/*
 * Shows the rules of one tournament kind in a popup. The constructor sets up the frame with an
 * empty list, setType switches the title and reads the matching packaged file, and parse turns its
 * rich text into one label per line. Opening the popup brings no rules by itself, so the caller
 * has to call setType too.
 */
#include "tournament/hall/GameSystemExplanation.h"

#include "engine/io/Files.h"
#include "engine/io/XmlElement.h"
#include "engine/nodes/Label.h"
#include "state/config/RichTextFormat.h"

using namespace engine;

namespace {

// Indent and full line together take 25 + 850 = 875, just under the scroll view's width of 880.
constexpr float kLineWidth = 850;
constexpr float kLeastHeight = 365;
constexpr float kIndent = 25;
constexpr Size kScrollSize{880, 370};

}  // namespace

GameSystemExplanation::GameSystemExplanation() : Popup(Stacking::Panel) {
    // Comes first because bind fills m_containerNode, which takes the list below.
    loadLayout("gameGuizhe");
    m_list = ListContainer::create();
    // The lines stand in the container; the scroll view is kept, hidden, for a rules text that outgrows it.
    m_scroll = make<ScrollView>(kScrollSize);
    m_scroll->setAnchor({0.5f, 0});
    m_scroll->setVisible(false);
    getBackGround()->addChild(m_scroll);
    m_containerNode->addChild(m_list);
    m_list->setPosition(m_list->position() + Point{kIndent, 0});
    setKeysEnabled(true);
}

void GameSystemExplanation::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("containerNode", m_containerNode);
    layout.member("SngTitle", m_sngTitle);
    layout.member("mttTitle", m_mttTitle);
    layout.handler("onClose", [this] { close(); });
}

void GameSystemExplanation::setType(Game_Match_Type type) {
    const bool mtt = type == Game_Match_Type::Mtt;
    m_sngTitle->setVisible(!mtt);
    m_mttTitle->setVisible(mtt);
    const auto text = Files::read(mtt ? "Text/mttExpanation.xml" : "Text/sngExpanation.xml");
    if (text && !text->empty()) parse(*text);
}

void GameSystemExplanation::parse(std::string_view text) {
    // Cleared before the document is read, so a second call replaces the lines instead of adding
    // to them.
    m_list->clear();
    std::vector<RichTextFormat> lines;
    // A document without its root or its rules element shows no lines.
    if (const auto root = XmlElement::parse(text, "Root")) appendRichText(root.child("Expanation"), lines);
    for (const RichTextFormat& line : lines) {
        const auto label = make<Label>(line.text, static_cast<float>(line.size));
        label->setColor(line.color);
        label->setAlign(Align::Left);
        label->setVerticalAlign(VerticalAlign::Top);
        label->setWrapWidth(kLineWidth);
        m_list->addNode(label);
    }
    m_list->m_fMinHeight = kLeastHeight;
    m_list->updateList(1);
}
