#include "ui/lists/JumpScrollView.h"

using namespace engine;

namespace {

constexpr float kJumpSeconds = 0.2f;
constexpr float kSwipeThatTurnsAPage = 10;

}  // namespace

JumpScrollView::JumpScrollView(Size viewSize, Ref<Menu> menu, std::function<void()> onPageChanged)
    : CallBackScrollView(viewSize, std::move(menu)), m_onPageChanged(std::move(onPageChanged)) {
    setDirection(Direction::Horizontal);
}

void JumpScrollView::jumpToPage(int page, bool animated) {
    if (getPageNum() < 1) return;
    const int last = getPageNum() - 1;
    m_page = std::clamp(page, 0, last);

    const float place = m_page == last ? along(minOffset()) : m_page > 0 ? -m_page * pageLength() : along(maxOffset());
    setOffset(direction() == Direction::Horizontal ? Point{place, offset().y} : Point{offset().x, place},
              animated ? kJumpSeconds : 0);
    if (!m_onPageChanged) return;
    if (animated) return timers().after("page changed", kJumpSeconds, m_onPageChanged);
    m_onPageChanged();
}

void JumpScrollView::prePage() {
    if (m_page > 0) jumpToPage(m_page - 1, true);
}

int JumpScrollView::getTargetPage(Point swipe) const {
    const float place = along(offset()) - (along(swipe) < -kSwipeThatTurnsAPage ? pageLength() : 0);
    if (place > along(maxOffset()) || pageLength() <= 0) return 0;
    if (place < along(minOffset())) return getPageNum() - 1;
    return std::abs(static_cast<int>(place / pageLength()));
}

void JumpScrollView::touchEnded(const Touch& touch) {
    const bool wasDragged = isDragging();
    m_press.end(touch);
    letGo();
    if (wasDragged) jumpToPage(getTargetPage(touch.location - touch.start), true);
}
