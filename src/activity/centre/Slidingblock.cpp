/*
 * Lays out a row of dots and marks one by drawing a second sprite over it; setNum() has to come
 * before setSelect(), which takes its position from the dots.
 */
#include "activity/centre/Slidingblock.h"

using namespace engine;

namespace {

constexpr float kGap = 25;
constexpr float kHeight = 20;

}  // namespace

void Slidingblock::setNum(int count) {
    removeAllChildren();
    m_dots.clear();
    // The lit dot went with the children, so the old reference is dropped too.
    m_selected = nullptr;
    float placed = 0;
    for (int i = 0; i < count; ++i) {
        auto dot = make<Sprite>("face_normalPoint.png");
        // Dots 20 wide get their centres at 10, 55 and 100, and the row is 110 wide.
        if (i > 0) placed += kGap;
        dot->setPosition({placed + dot->width() / 2, kHeight / 2});
        placed += dot->width();
        addChild(dot);
        m_dots.push_back(dot);
    }
    setAnchor({0.5F, 0.5F});
    setSize({placed, kHeight});
}

void Slidingblock::setSelect(int index) {
    if (index < 0 || index >= count()) return;
    if (m_selected) m_selected->removeFromParent();
    m_selected = make<Sprite>("face_selectedPoint.png");
    m_selected->setPosition(m_dots[static_cast<std::size_t>(index)]->position());
    addChild(m_selected);
}
