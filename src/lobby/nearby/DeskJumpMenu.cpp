/*
 * Lays the tables side by side, each in the middle of its own page, and switches the strip's
 * touches on only while there are tables. The constructor stores the touch options before
 * disabling them, and setDesks() hands them back.
 */
#include "lobby/nearby/DeskJumpMenu.h"

namespace {

constexpr float kDeskScale = 0.9f;

}  // namespace

DeskJumpMenu::DeskJumpMenu(float width) : JumpMenu({width, kPageSize.height}, engine::make<engine::Menu>()) {
    // Room beside the first and the last table lets every page come to rest in the middle of the view.
    const float beside = std::max(0.f, (width - kPageSize.width) / 2);
    setInsets({.left = beside, .right = beside});
    setBounces(false);
    m_touches = *touchOptions();
    disableTouches();
}

void DeskJumpMenu::setDesks(std::vector<engine::Ref<LocalCompareDesk>> desks) {
    menu()->removeAllChildren();
    menu()->setSize({kPageSize.width * static_cast<float>(desks.size()), kPageSize.height});
    for (std::size_t i = 0; i < desks.size(); ++i) {
        LocalCompareDesk& desk = *desks[i];
        desk.setAnchor({0.5f, 0.5f});
        desk.setScale(kDeskScale);
        // Desk 1 is centred at x = 1.5 * 600 = 900.
        desk.setPosition({(static_cast<float>(i) + 0.5f) * kPageSize.width, kPageSize.height / 2});
        menu()->addChild(desks[i]);
    }
    desks.empty() ? disableTouches() : enableTouches(m_touches);
    setOffset({maxOffset().x, offset().y});
    setCurPageIdx(0);
}

LocalCompareDesk* DeskJumpMenu::deskAt(int page) const {
    // The cast below holds because setDesks() adds nothing but desks to the menu.
    if (page < 0 || page >= std::ssize(menu()->children())) return nullptr;
    return static_cast<LocalCompareDesk*>(menu()->children()[page].get());
}
