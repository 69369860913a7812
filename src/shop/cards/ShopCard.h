// The base of the cards in the shop's list: a card lights up under the finger and acts on a tap.
#pragma once

#include "platform/channel/ChannelManager.h"
#include "ui/base/Screen.h"

class ShopCard : public View {
public:
    void setHight(bool lit) { m_light->setVisible(lit); }

protected:
    /// Reads the layout and makes the whole card take taps.
    void loadCard(std::string_view layout);
    virtual void onTap() = 0;

    /// Starts the payment of a jewel or prop pack by the channel's route. `payByIndex` is the channel manager's
    /// operation for the table that `products` is.
    static void payForPack(std::span<const PayInfo> products, int index, void (ChannelManager::*payByIndex)(int));

    engine::Ref<engine::Node> m_light;
};
