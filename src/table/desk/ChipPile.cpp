#include "table/desk/ChipPile.h"

#include <algorithm>

#include "common/text/Money.h"
#include "ui/base/Pictures.h"

namespace {

/// What a plate's amount takes at most as laid out, beside its chips.
constexpr float kRoom = 62;
/// The most that a widened plate gives it, at the least type.
constexpr float kMostRoom = 66;
constexpr float kLeastType = 16;

}  // namespace

void ChipPile::bind(LayoutBindings& layout, std::string_view chips, std::string_view label, std::string_view back) {
    layout.member(chips, m_chips);
    layout.member(label, m_label);
    layout.member(back, m_back);
    m_backWidth = m_back->width();
    m_backAt = m_back->position();
    m_labelAt = m_label->position();
    hide();
}

void ChipPile::show(Chips amount) {
    if (amount > 0 && amount != m_amount) {
        Utilities::changeChipsSprite(m_chips, amount);
        // The plate holds most amounts at their full size; the largest shrink to the least type, take a wider plate,
        // and show a digit less where even that would not hold them, as the side seats leave no more room.
        std::string text = Utilities::GetMoneyString(amount, 4);
        if (engine::Label::measure(text, kLeastType, m_label->isBold()).width > kMostRoom) {
            text = Utilities::GetMoneyString(amount, 3);
        }
        m_label->setText(text);
        const float over = std::max(0.f, m_label->width() - kRoom);
        m_back->setSize({m_backWidth + over, m_back->height()});
        m_back->setPosition(m_backAt + engine::Point{over / 2, 0});
        m_label->setPosition(m_labelAt + engine::Point{over / 2, 0});
    }
    m_amount = amount;
    m_chips->setVisible(isVisible());
    m_label->setVisible(isVisible());
    m_back->setVisible(isVisible());
}
