/*
 * Fills an upright card with one good's picture, short name, price and validity, and passes a tap
 * on to the open shop. setConfig keeps the good and the guide node, because onTap needs both
 * later.
 */
#include "shop/exchange/ExchangeItem.h"

#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "shop/CShopLayer.h"
#include "shop/ShopAmount.h"
#include "ui/widgets/WidgetTools.h"

namespace {

using Price = ExChangeItemInfo::Price;

constexpr std::size_t kLongestName = 9;  // Characters.

std::string priceText(const ExChangeItemInfo& item) {
    switch (item.consumetype) {
        case Price::MasterScore: return shopAmount(item.consumenum) + "大师分";
        case Price::Charm: return shopAmount(item.consumenum) + "魅力值";
        case Price::Chips: return shopAmount(item.consumenum) + "筹码";
        default: return "";
    }
}

/// The start of the description; the confirmation shows all of it.
std::string nameOf(const ExChangeItemInfo& item) {
    // A text without a line break is taken whole, since substr accepts npos as a length. Ten
    // characters still fit as they are; eleven become nine and an ellipsis, so both ways end at
    // ten.
    const std::string line = item.text.substr(0, item.text.find('\n'));
    return cutString(line, kLongestName + 1) == line ? line : cutString(line, kLongestName) + "…";
}

}  // namespace

void ExchangeItem::setConfig(const ExChangeItemInfo& item, engine::Node* guideParent) {
    m_item = item;
    m_guideParent = guideParent;

    const std::string url = getResBaseUrl() + "/exchange/" + item.img;
    engine::log::debug("ExchangeItem::setConfig strUrl:{}", url);
    if (!item.img.empty()) CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_picture);

    m_name->setText(nameOf(item));
    m_money->setText(priceText(item));
    m_effectDate->setVisible(item.consumetype == Price::Charm && item.expire > 0);
    m_effectDate->setText(fmt::format("有效期：{}天", item.expire));
}

void ExchangeItem::onTap() {
    if (CShopLayer::INSTANCE) CShopLayer::INSTANCE->addExchangeConfirm(m_item);
    // The guide is held weakly, so one that has gone before the tap is simply skipped.
    if (m_guideParent) m_guideParent->removeFromParent();
}
