#include "shop/cards/CChargecard.h"

#include "common/config/AppConfig.h"
#include "engine/core/Log.h"
#include "platform/channel/ChannelManager.h"

namespace {

struct Pack {
    std::string_view picture;
    std::string_view chips;
    bool isHot = false;
    std::string_view charm = {};
};

/// In the order of stProducts.
constexpr Pack kPacks[] = {
    {"666liabao_icon.png", "888万", true, "100万"},
    {"chongzhi1.png", "6万", true},
    {"chongzhi2.png", "12.5万"},
    {"chongzhi4.png", "31万", true},
    {"chongzhi3.png", "72万"},
    {"chongzhi6.png", "213万"},
    {"chongzhi5.png", "360万"},
    {"chongzhi7.png", "728万", true},
    {"chongzhi8.png", "1128万"},
};
static_assert(std::size(kPacks) == std::size(stProducts));

constexpr int kPacksOfUnion = 3;

}  // namespace

void CChargecard::setData(int data) {
    if (data < kYearPack || data >= kCount) return engine::log::error("there is no chip pack {}", data);
    const auto index = static_cast<std::size_t>(data - kYearPack);
    const PayInfo& product = stProducts[index];
    m_productId = product.productId;
    setVisible(data < kPacksOfUnion || !AppConfig::getInstance()->isOn(AppSwitch::Union));
    m_name->setText(product.name);
    m_money->setText(fmt::format("{}元{}", product.value, data == kYearPack ? "(限1次)" : ""));
    m_hot->setVisible(kPacks[index].isHot);
    setPic(index);
}

void CChargecard::setPic(std::size_t product) {
    const Pack& pack = kPacks[product];
    m_picture->setPicture(pack.picture);
    m_container->removeAllChildren();
    addLine("送", pack.chips, "金币", pack.charm.empty() ? 0 : 1);
    if (!pack.charm.empty()) addLine("送", pack.charm, "魅力值");
}

void CChargecard::onTap() {
    ChannelManager::getIntance()->getOrderId(m_productId);
}
