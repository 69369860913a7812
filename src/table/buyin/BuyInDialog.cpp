/*
 * Runs the slider, the shortcut buttons and the automatic top-up tick that the buy-in dialogs
 * share. A derived dialog loads its layout, which binds the controls, and then calls offer to fill
 * them in. Every move of the thumb ends in slideTo, which rounds the amount and updates the tip
 * and the buy button. Confirming hands over to the derived class before the dialog closes.
 */
#include "table/buyin/BuyInDialog.h"

#include "common/Saturating.h"
#include "common/text/Money.h"
#include "state/DataManager.h"
#include "state/table/Seating.h"

namespace {

constexpr int kAmountDigits = 4;
/// An add button adds its tag times this.
constexpr double kAddUnit = 10'000;

std::string moneyText(Chips amount) {
    return Utilities::GetMoneyString(amount, kAmountDigits);
}

/// Whole big blinds, except for the room's limits and for all that the player has.
Chips roundedBuyIn(double value, Chips total) {
    const auto& room = clientState().roomInfo();
    // The limits come first because they need not be multiples of the big blind.
    if (value <= static_cast<double>(room.minChip)) return room.minChip;
    if (value >= static_cast<double>(room.maxChip)) return room.maxChip;
    const auto amount = static_cast<Chips>(value);
    if (amount == total) return amount;
    // With a big blind of 20, 1,234 becomes 1,220. Rounding may fall below the room's minimum,
    // hence the outer max; the inner one prevents a division by zero when the big blind is 0.
    return std::max(+room.minChip, amount - amount % std::max<Chips>(1, room.bigBlind));
}

}  // namespace

Chips BuyInDialog::totalChips() {
    const PlayerData* self = clientState().getSelfPlayer();
    return saturating::plus(clientState().role().chips, self ? self->chips : 0);
}

void BuyInDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_colorLayer");
    layout.member("m_pSlider", m_pSlider);
    layout.member("m_slider_tip_back", m_slider_tip_back);
    layout.member("m_slider_tip_label", m_slider_tip_label);
    layout.member("m_minChip", m_minChip);
    layout.member("m_maxChip", m_maxChip);
    layout.member("m_myselfChip", m_myselfChip);
    layout.member("m_autoCarry_checked", m_autoCarry_checked);
    layout.member("buyButton", m_buyButton);
    for (const auto name : {"add5", "add10", "add100"}) bindAddButton(layout, name);

    layout.handler("onSlide", [this] { slideWithinReach(m_pSlider->value()); });
    layout.handler("onAutoCarry", [this] { setAutoCarry(!m_bAutoCarry); });
    layout.handler("buyIn", [this] { buyIn(); });
    layout.handler("closeSelf", [this] { HideLayer(); });
}

void BuyInDialog::bindAddButton(LayoutBindings& layout, std::string_view name) {
    engine::Ref<engine::Button> button;
    layout.member(name, button);
    button->setVisible(Seating::isHeadsUpPasswordRoom());
    // A button with tag 5 adds 50,000 to the slider's value, and the result is still held within
    // reach.
    layout.handler("btn" + std::string(name),
                   [this](Node& sender) { slideWithinReach(m_pSlider->value() + sender.tag() * kAddUnit); });
}

void BuyInDialog::offer(Chips start, Chips lowest, Chips highest) {
    const auto& room = clientState().roomInfo();
    m_lowest = lowest;
    m_highest = highest;
    m_minChip->setText(moneyText(room.minChip));
    m_maxChip->setText(moneyText(room.maxChip));
    m_myselfChip->setText(moneyText(clientState().role().chips));
    m_pSlider->setRange(static_cast<double>(room.minChip), static_cast<double>(room.maxChip));
    // This skips the reach check on purpose, as the start may lie outside it. The range must be
    // set beforehand, since the thumb's place depends on it.
    slideTo(static_cast<double>(start));
    setAutoCarry(clientState().autoTopUp);
}

void BuyInDialog::slideWithinReach(double value) {
    // The lower bound wins if the two cross. With a lowest of 1,000 and only 600 chips, the thumb
    // stays at 1,000 and the buy button is disabled.
    slideTo(std::max(static_cast<double>(m_lowest), std::min(value, static_cast<double>(m_highest))));
}

void BuyInDialog::slideTo(double value) {
    m_pSlider->setValue(value);
    m_nCarryChip = roundedBuyIn(m_pSlider->value(), totalChips());
    m_slider_tip_label->setText(moneyText(m_nCarryChip));
    m_slider_tip_back->setX(m_pSlider->box().x + m_pSlider->thumb()->position().x);
    m_buyButton->setEnabled(m_nCarryChip <= totalChips());
}

void BuyInDialog::setAutoCarry(bool on) {
    m_bAutoCarry = on;
    m_autoCarry_checked->setVisible(on);
}

void BuyInDialog::buyIn() {
    // Confirming must come before the flag is stored, because a derived dialog may compare the new
    // choice with the old one.
    confirm();
    clientState().autoTopUp = m_bAutoCarry;
    HideLayer();
}
