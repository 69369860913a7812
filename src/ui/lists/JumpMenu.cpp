#include "ui/lists/JumpMenu.h"

#include "ui/lists/Page.h"

namespace {

constexpr float kJumpSeconds = 0.2f;
constexpr float kSidewaysSlack = 42;

}  // namespace

int JumpMenu::getPageNum() const {
    return m_pageCount > 0 ? m_pageCount : static_cast<int>(menu()->children().size());
}

void JumpMenu::touchMoved(const engine::Touch& touch) {
    if (std::abs(touch.location.x - touch.start.x) >= kSidewaysSlack) DragMenu::touchMoved(touch);
}

int JumpMenu::getNextPage(float aheadX) const {
    const float range = maxOffset().x - minOffset().x;
    if (range <= 0) return 0;
    return static_cast<int>(std::clamp((maxOffset().x - aheadX) / range, 0.f, 1.f) * getPageNum());
}

void JumpMenu::turnTo(int page) {
    setCurPageIdx(page);
    jumpToPage(m_page, true);
}

void JumpMenu::jumpToPage(int page, bool animated) {
    if (getPageNum() <= 0) return;
    page = heldToPages(page);
    const float share = page == 0 ? 0 : static_cast<float>(page) / (getPageNum() - 1);
    setOffset({std::lerp(maxOffset().x, minOffset().x, share), offset().y}, animated ? kJumpSeconds : 0);

    if (page < std::ssize(menu()->children())) {
        if (auto* item = dynamic_cast<Page*>(menu()->children()[page].get())) item->focus();
    }
    if (m_onPageSelected) m_onPageSelected(*this);
}
