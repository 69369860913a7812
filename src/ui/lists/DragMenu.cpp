#include "ui/lists/DragMenu.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace {

constexpr double kShortestSwipeSeconds = 0.01;
constexpr double kLookAheadSeconds = 0.2;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

DragMenu::DragMenu(Size viewSize, Ref<Menu> menu)
    : MyScrollview(viewSize, nullptr, Direction::Horizontal), m_press(std::move(menu)) {
    setContainer(m_press.menu());
}

bool DragMenu::touchBegan(const Touch& touch) {
    if (!MyScrollview::touchBegan(touch)) return false;
    m_touchStartSeconds = Clock::steadySeconds();
    m_moved = false;
    m_press.begin(touch);
    return true;
}

void DragMenu::touchMoved(const Touch& touch) {
    m_moved = true;
    m_press.move(touch);
    MyScrollview::touchMoved(touch);
}

void DragMenu::touchEnded(const Touch& touch) {
    m_press.end(touch);
    letGo();
    const double seconds = std::max(kShortestSwipeSeconds, Clock::steadySeconds() - m_touchStartSeconds);
    if (m_moved) swiped(offset() + (touch.location - touch.start) * static_cast<float>(kLookAheadSeconds / seconds));
}

void DragMenu::touchCancelled(const Touch& touch) {
    m_press.cancel(touch);
    MyScrollview::touchCancelled(touch);
}

void DragMenu::swiped(Point) {
    settle(kSettleSeconds);
}
