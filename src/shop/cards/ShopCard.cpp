#include "shop/cards/ShopCard.h"

#include "engine/core/Log.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/ClickSound.h"
#include "ui/widgets/TapArea.h"

void ShopCard::loadCard(std::string_view layout) {
    loadLayout(layout);
    auto* area = add<TapArea>(size(), [this] {
        Utilities::PlayCommonButtonClickSound();
        onTap();
    });
    area->onPressed = [this](bool pressed) { setHight(pressed); };
}

void ShopCard::payForPack(std::span<const PayInfo> products, int index, void (ChannelManager::*payByIndex)(int)) {
    const std::string_view productId = products[index].productId;
    ChannelManager* channel = ChannelManager::getIntance();
    if (channel->isPlatformChannel()) return channel->getOrderId(productId);
    if (channel->getType() != ChannelType_None) return (channel->*payByIndex)(index);
    engine::log::debug("request buy product: {} ...", productId);
    CVornGenerate::sharedVornGenerate()->onRequestPayment(productId, false);
}
