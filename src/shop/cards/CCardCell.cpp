#include "shop/cards/CCardCell.h"

#include "common/config/AppConfig.h"
#include "common/text/Localization.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

namespace {

constexpr int kFirstPackProduct = 6;
constexpr int kPacksOfUnion = 2;

}  // namespace

void CCardCell::bind(LayoutBindings& layout) {
    layout.member("hightbg", m_light);
    layout.member("zuanbg", m_jewel);
    layout.member("tittlebg", m_title);
    layout.member("numbg", m_price);
    layout.member("giftChip", m_giftChip);
    layout.member("goldbg", m_gold);
    layout.member("firstPackMark", m_firstPackMark);
    layout.member("txt", m_description);
}

void CCardCell::setData(int data) {
    if (data < 1 || data > kFirstPack) return engine::log::error("there is no jewel pack {}", data);
    const bool isFirstPack = data == kFirstPack;
    m_product = isFirstPack ? kFirstPackProduct : kJewelPacks - data;
    setVisible(isFirstPack || m_product < kPacksOfUnion || !AppConfig::getInstance()->isOn(AppSwitch::Union));

    m_jewel->setPicture(fmt::format("jewel_pic_{}.png", m_product));
    m_price->setPicture(fmt::format("jewel_n_{}.png", m_product));
    m_title->setPicture(fmt::format("jewel_w_{}.png", m_product));
    m_giftChip->setPicture(fmt::format("jewel_pic_{}b.png", m_product));
    m_gold->setX(m_price->position().x - m_price->width() - m_gold->width());
    m_description->setText(Localization::localizationString(fmt::format("carddescrip{}", m_product)));
    m_firstPackMark->setVisible(isFirstPack && !clientState().isBuyFirstPack());
}

void CCardCell::onTap() {
    if (m_product == kFirstPackProduct && clientState().isBuyFirstPack()) {
        return MyToast::sendeToast("你已购买过了首充礼包");
    }
    payForPack(stCards, m_product, &ChannelManager::payCards);
}
