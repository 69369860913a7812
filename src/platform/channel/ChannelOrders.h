// Payment orders: asking the channel's order script, and handing what it grants to the Java side.
#pragma once

#include <span>
#include <string_view>

#include "platform/channel/ChannelType.h"
#include "platform/channel/PayInfo.h"

class ChannelOrders {
public:
    explicit ChannelOrders(ChannelType type) : m_type(type) {}

    void pay(std::span<const PayInfo> products, int index);
    /// Does nothing within two seconds of the previous order.
    void getOrderId(std::string_view productId);
    /// Starts the payment that the order script has granted.
    void getOrderIdSuccess(std::string_view answer);

private:
    ChannelType m_type;
};
