/*
 * Dresses one exchange card by its index, with a title and a price from two tables in the same
 * order.
 */
#include "shop/strips/Exchargecard.h"

using namespace engine;

namespace {

constexpr std::string_view kTitles[] = {"recharge_6500k.png", "recharge_2000k.png", "recharge_700k.png",
                                        "recharge_300k.png",  "recharge_60k.png",   "recharge_10k.png"};

}  // namespace

Exchargecard::Exchargecard() {
    loadLayout("exchargecard");
}

void Exchargecard::bind(LayoutBindings& layout) {
    layout.member("m_tittle", m_title);
    layout.member("chippic", m_chips);
    layout.member("light", m_light);
    layout.member("m_chipNum", m_amount);
}

void Exchargecard::setPic(int data) {
    // An index out of range still gets the first title, but leaves the chips and the price as they
    // were.
    m_title->setPicture(data >= 1 && data < kCount ? kTitles[data] : kTitles[0]);
    if (data < 0 || data >= kCount) return;
    // The pictures are numbered backwards: card 0 takes 5, card 5 takes 0.
    m_chips->setPicture(fmt::format("recharge_exchage_bg{}.png", kCount - 1 - data));
    m_amount->setText(std::to_string(kPrices[static_cast<std::size_t>(data)]));
}
