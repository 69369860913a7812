#include "table/desk/ChipPile.h"

#include "common/text/Money.h"
#include "ui/base/Pictures.h"

void ChipPile::bind(LayoutBindings& layout, std::string_view chips, std::string_view label, std::string_view back) {
    layout.member(chips, m_chips);
    layout.member(label, m_label);
    layout.member(back, m_back);
    hide();
}

void ChipPile::show(Chips amount) {
    if (amount > 0 && amount != m_amount) {
        Utilities::changeChipsSprite(m_chips, amount);
        m_label->setText(Utilities::GetMoneyString(amount, 4));
    }
    m_amount = amount;
    m_chips->setVisible(isVisible());
    m_label->setVisible(isVisible());
    m_back->setVisible(isVisible());
}
