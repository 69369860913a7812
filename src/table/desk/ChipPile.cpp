#include "table/desk/ChipPile.h"

#include <algorithm>

#include "common/text/Money.h"
#include "ui/base/Pictures.h"

namespace {

/// The least type of an amount, which the look allows.
constexpr float kLeastType = 16;

}  // namespace

void ChipPile::bind(LayoutBindings& layout, std::string_view chips, std::string_view label, std::string_view back) {
    layout.member(chips, m_chips);
    layout.member(label, m_label);
    layout.member(back, m_back);
    m_backWidth = m_back->width();
    m_backAt = m_back->position();
    m_labelAt = m_label->position();
    m_room = m_label->fitWidth();
    hide();
}

void ChipPile::show(Chips amount) {
    if (amount > 0 && amount != m_amount) {
        Utilities::changeChipsSprite(m_chips, amount);
        // The plate holds most amounts at their full size, and shrinks the largest to the least type; those that
        // even so would not fit widen it.
        const std::string text = Utilities::GetMoneyString(amount, 4);
        const float least = engine::Label::measure(text, kLeastType, m_label->isBold()).width;
        const float over = m_room > 0 ? std::max(0.f, least - m_room) : 0;
        m_label->setFitWidth(m_room + over);
        m_label->setText(text);
        m_back->setSize({m_backWidth + over, m_back->height()});
        m_back->setPosition(m_backAt + engine::Point{over / 2, 0});
        m_label->setPosition(m_labelAt + engine::Point{over / 2, 0});
    }
    m_amount = amount;
    m_chips->setVisible(isVisible());
    m_label->setVisible(isVisible());
    m_back->setVisible(isVisible());
}
