/*
 * Shows the leave limits and buy-in of a blood table and removes itself at the first touch, which
 * it also swallows so that nothing beneath reacts.
 */
#include "table/corners/bloodNotice.h"

#include "common/text/Money.h"
#include "engine/core/Log.h"

namespace {

constexpr int kAmountDigits = 4;

}  // namespace

bloodNotice::bloodNotice() {
    loadLayout("bloodNotice");
    enableTouches();
}

void bloodNotice::bind(LayoutBindings& layout) {
    layout.member("ttfMin1", m_lower[0]);
    layout.member("ttfMin2", m_lower[1]);
    layout.member("ttfMax1", m_upper[0]);
    layout.member("ttfMax2", m_upper[1]);
    layout.member("carryNum", m_carryNum);
}

void bloodNotice::setLimit(unsigned lower, unsigned upper, unsigned carry) {
    // The layout shows each bound in two places, so both labels of a pair get the same text. Until
    // this is called the layout's own texts stand.
    for (engine::Label* label : m_lower) label->setText(Utilities::GetMoneyString(lower, kAmountDigits));
    for (engine::Label* label : m_upper) label->setText(Utilities::GetMoneyString(upper, kAmountDigits));
    m_carryNum->setText(Utilities::GetMoneyString(carry, kAmountDigits));
}

bool bloodNotice::touchBegan(const engine::Touch&) {
    engine::log::debug("the table rules are closed");
    removeFromParent();
    return true;
}
