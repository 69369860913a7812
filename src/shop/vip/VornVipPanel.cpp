/*
 * Shows the VIP members' privileges from a packaged XML file as scrolling rich text. The
 * constructor reads the file into text runs, lays them out at the frame's width and puts the
 * result in a content node that the scroll view moves. A touch that begins beyond the frame and
 * its margin removes the panel.
 */
#include "shop/vip/VornVipPanel.h"

#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "shop/vip/PrivilegeText.h"
#include "ui/text/SimpleRichText.h"

using namespace engine;

namespace vip {
namespace {

constexpr std::string_view kTextFile = "Text/vornvip.xml";
constexpr float kTouchMargin = 20;
constexpr float kScrollDrop = -10;

}  // namespace

void VornVipPanel::show(Node* parent) {
    if (!parent) parent = runningScene();
    if (parent) parent->addChild(make<VornVipPanel>());
}

std::vector<TextType> VornVipPanel::onReadXml(std::string_view file) {
    std::vector<TextType> runs;
    const XmlElement root = XmlElement::load(file, "viptxt");
    // An unreadable file is logged and yields no runs, so the panel still opens, only without
    // text.
    if (!root) {
        log::warning("can not read xml file: {}", file);
        return runs;
    }
    for (const XmlElement& item : root.children("item")) {
        // The number is narrowed to 8 bits, so the file has to keep each channel within 0 to 255;
        // 256 would turn into 0.
        const auto channel = [&](const char* name) { return static_cast<std::uint8_t>(item.number<unsigned>(name)); };
        runs.emplace_back(item.number<float>("fsize"), item.text("font"), std::string(item.content()),
                          Color{channel("clr1"), channel("clr2"), channel("clr3"), channel("clr4")});
    }
    return runs;
}

VornVipPanel::VornVipPanel() {
    loadLayout("vornVip");
    const Size frame = m_container->size();
    const auto runs = onReadXml(kTextFile);
    const auto text = SimpleRichText::create(runs, {frame.width, 0}, Align::Left);
    const float height = std::trunc(text->height());
    // Hung by its top left corner at the content's full height, the text reaches down to the
    // content's bottom edge.
    text->setAnchor({0, 1});
    text->setPosition({0, height});
    const auto content = make<Node>();
    content->setAnchor({0, 0});
    content->setSize({frame.width, height});
    content->addChild(text);
    const auto scroll = make<ScrollView>(frame, content, ScrollView::Direction::Vertical);
    scroll->setAnchor({0, 0});
    scroll->setPosition({0, kScrollDrop});
    // Starts at the top of the text: a view 400 high with 1000 of text gets an offset of -600.
    scroll->setOffset({0, scroll->height() - height});
    m_container->addChild(scroll);
}

void VornVipPanel::bind(LayoutBindings& layout) {
    layout.member("container", m_container);
}

bool VornVipPanel::touchBegan(const Touch& touch) {
    if (PrivilegeText::isBeside(*m_container, touch, kTouchMargin)) removeFromParent();
    return true;
}

}  // namespace vip
