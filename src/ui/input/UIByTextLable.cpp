#include "ui/input/UIByTextLable.h"

#include "engine/nodes/NineSliceSprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace {

using enum ENUM_PLATE_TYPE;

constexpr std::string_view kHoldTimer = "hold";
constexpr float kHoldSeconds = 1;
constexpr float kRoomNeededAbove = 150;
constexpr float kPopupHeight = 64;
constexpr float kItemWidth = 96;
constexpr int kMenuTag = 1;

constexpr std::pair<ENUM_PLATE_TYPE, std::string_view> kItems[] = {
    {Copy, "复制"}, {QuickSend, "发送"}, {Paste, "黏贴"}, {Clear, "清空"}};

}  // namespace

UIByTextLable::UIByTextLable(std::string_view text, float fontSize)
    : Label(text, fontSize), m_highlight(make<ColorLayer>(Color{0, 0, 0, 110})) {
    m_highlight->setVisible(false);
    addChild(m_highlight);
    setCascadeOpacity(false);
    enableTouches({.priority = kControlPriority - 1, .swallows = false});
}

void UIByTextLable::setMenuItem(bool copy, bool paste, bool clear) {
    m_enabled.insert({{Copy, copy}, {Paste, paste}, {Clear, clear}});
}

bool UIByTextLable::offers(ENUM_PLATE_TYPE type) {
    return type == QuickSend ? m_quickSend != nullptr : m_enabled.contains(type) && m_enabled[type];
}

void UIByTextLable::setOptMenu(bool visible) {
    if (m_popup) m_popup->setVisible(visible);
    m_highlight->setVisible(visible && m_popup);
}

void UIByTextLable::doOpt(ENUM_PLATE_TYPE type) {
    setOptMenu(false);
    if (m_fieldOpt) return m_fieldOpt(type);
    switch (type) {
        case Copy: return setPlateText(text());
        case Paste: return setText(m_sCopyText.empty() ? text() : m_sCopyText);
        case Clear: m_sCopyText.clear(); return setText("");
        case QuickSend:
            if (m_quickSend) m_quickSend(*this);
    }
}

bool UIByTextLable::touchBegan(const Touch& touch) {
    endPress();
    if (!containsWorldPoint(touch.location)) return true;
    m_highlight->setSize(size());
    timers().after(kHoldTimer, kHoldSeconds, [this] {
        m_held = true;
        m_highlight->setVisible(true);
    });
    return true;
}

void UIByTextLable::touchEnded(const Touch& touch) {
    const bool wasHeld = endPress();
    if (!containsWorldPoint(touch.location)) {
        // A frame later, so that a touch on the popup still reaches its item.
        timers().after("dismiss", 0, [this] { setOptMenu(false); });
    } else if (wasHeld) {
        showPopup(toLocal(touch.location));
    }
}

bool UIByTextLable::endPress() {
    timers().cancel(kHoldTimer);
    m_highlight->setVisible(m_popup && m_popup->isVisible());
    return std::exchange(m_held, false);
}

void UIByTextLable::buildPopup() {
    const auto menu = make<Menu>();
    for (const auto& [type, title] : kItems) {
        if (!offers(type)) continue;
        const auto word = make<Label>(title, 28);
        word->setColor(kBlack);
        word->setBox({kItemWidth, kPopupHeight});
        menu->add<MenuItem>(word, [this, chosen = type](MenuItem&) { doOpt(chosen); });
    }
    menu->arrangeInRow(0);

    m_popup = add<NineSliceSprite>("CarryChip_slidertipback.png");
    m_popup->setSize({kItemWidth * std::max<std::size_t>(1, menu->children().size()), kPopupHeight});
    menu->setPosition(m_popup->size().center());
    m_popup->addChild(menu, 1, kMenuTag);
}

void UIByTextLable::showPopup(Point at) {
    if (!m_popup) buildPopup();
    const Point lift{0, kPopupHeight};
    const bool hangsBelow = windowSize().height - toWorld(at + lift).y <= kRoomNeededAbove;
    m_popup->setPosition(hangsBelow ? at - lift : at + lift);
    m_popup->setRotation(hangsBelow ? 180 : 0);
    m_popup->childByTag(kMenuTag)->setRotation(hangsBelow ? -180 : 0);
    setOptMenu(true);
}
