/*
 * Fills the rules popup from a packaged XML file. The constructor loads the layout, creates the
 * list inside the layout's container and then hands the document to parse, which can also be
 * called later with another one. Each paragraph becomes one wrapped label in the list, and its
 * colour text is read by colorOf.
 */
#include "club/hall/ClubRule.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/XmlElement.h"
#include "engine/nodes/Label.h"

using namespace engine;

namespace {

constexpr float kParagraphWidth = 850;
constexpr float kLeastHeight = 365;
constexpr float kIndent = 25;
constexpr Size kScrollSize{880, 370};

/// Nothing unless the text holds three numbers.
std::optional<Color> colorOf(std::string_view text) {
    // Each part must read as a uint8_t. The comma test wants a comma after the first two parts and
    // none after the third, so "246,241,228" passes, while "1,2" fails at the second part and
    // "1,2,3,4" at the third.
    std::array<std::uint8_t, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        const auto value = engine::parseNumber<std::uint8_t>(part);
        if (!value || (comma == std::string_view::npos) != (i == parts.size() - 1)) return std::nullopt;
        parts[i] = *value;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return Color{parts[0], parts[1], parts[2]};
}

}  // namespace

ClubRule::ClubRule() : Popup(Stacking::Panel) {
    loadLayout("lianmeng_1interface_b");
    m_list = ListContainer::create();
    m_scroll = make<ScrollView>(kScrollSize);
    m_scroll->setAnchor({0.5f, 0});
    m_scroll->setVisible(false);
    getBackGround()->addChild(m_scroll);
    m_containerNode->addChild(m_list);
    m_list->setPosition(m_list->position() + Point{kIndent, 0});
    setKeysEnabled(true);
    // The list has to exist by now, since parse clears and fills it. If the file does not load,
    // the popup opens without paragraphs.
    if (const auto root = XmlElement::load("Text/clubExpanation.xml", "Root")) parse(root);
}

void ClubRule::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("containerNode", m_containerNode);
    layout.handler("onclose", [this] { close(); });
}

void ClubRule::parse(const XmlElement& root) {
    m_list->clear();
    // A first paragraph without a colour of its own takes that of body text.
    Color color{246, 241, 228};
    for (const XmlElement& paragraph : root.child("Expanation").children("t")) {
        // The colour lives outside the loop, so a paragraph whose colour cannot be read keeps that
        // of the paragraph before it.
        if (const auto read = colorOf(paragraph.text("color"))) {
            color = *read;
        } else {
            engine::log::warning("color parse error!!!!!");
        }
        const auto label =
            make<Label>(paragraph.text("text"), static_cast<float>(paragraph.number<std::uint8_t>("size")));
        label->setColor(color);
        label->setAlign(Align::Left);
        label->setVerticalAlign(VerticalAlign::Top);
        label->setWrapWidth(kParagraphWidth);
        m_list->addNode(label);
    }
    m_list->m_fMinHeight = kLeastHeight;
    m_list->updateList(1);
}
