/*
 * Turns a chosen product into an order request to the channel's script, and a granted order into a
 * payment on the Java side. pay checks the index and goes on to getOrderId, which drops orders
 * that follow too closely and posts a form whose fields depend on the channel type. The script's
 * answer enters through getOrderIdSuccess, which parses it and picks the payment for the same
 * channel type. The time of the last order is kept in clientState() and not in the object.
 */
#include "platform/channel/ChannelOrders.h"

#include <json/value.h>

#include "common/device/System.h"
#include "engine/core/Log.h"
#include "engine/io/JsonValue.h"
#include "net/HttpTag.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelScripts.h"
#include "platform/channel/FormRequest.h"
#include "platform/vorn/CVornMiddleware.h"
#include "state/DataManager.h"

using engine::JsonValue;

namespace {

constexpr std::int64_t kSecondsBetweenOrders = 2;
constexpr int kVideoOrderGranted = 1;

/// An absent member counts as 0; one of another kind gives nothing.
std::optional<std::int64_t> numberOf(const JsonValue& member) {
    if (member.isNull()) return 0;
    return member.isNumber() ? std::optional(member.integer(-1)) : std::nullopt;
}

Json::Value partnerOrder(std::string_view productId) {
    Json::Value order;
    order["channelID"] = clientState().channelId;
    order["itemID"] = std::string(productId);
    order["vornid"] = clientState().getVornID();
    // The script expects these two crossed.
    order["uid"] = clientState().thirdUserId;
    order["userID"] = clientState().thirdUid;
    return order;
}

// An absent error counts as 0 in numberOf, so an answer without that member starts the payment
// too; a member of another kind gives nullopt and starts nothing.
void startPartnerPayment(const JsonValue& answer) {
    if (numberOf(answer["error"]) == 0) CVornMiddleware::onRequestPaymentWithThidPartyJson(answer.toString() + '\n');
}

void startVideoPayment(const JsonValue& answer) {
    // An absent status counts as 0 and is therefore a refusal; only 1 goes on.
    if (numberOf(answer["status"]) != kVideoOrderGranted) {
        if (!answer["info"].isNull()) engine::log::warning("the order was refused: {}", answer["errormsg"].text());
        return;
    }
    const JsonValue order = answer["data"];
    const auto price = numberOf(order["price"]);
    const std::string product = order["product_id"].text();
    const std::string orderId = order["order_id"].text();
    // An absent price has become 0 in numberOf and passes; a price that is no number stops here,
    // as does an empty product or order id.
    if (!price || product.empty() || orderId.empty()) {
        engine::log::warning("the order answer holds no order");
        return;
    }
    CVornMiddleware::onRequestPaymentWithThidParty(product, clientState().getVornID(), clientState().getKwAccount(),
                                                   std::to_string(*price), orderId, "test", 0);
    CUmengGenerate::sharedUmengGenerate()->onEventClickPay(product);
}

}  // namespace

void ChannelOrders::pay(std::span<const PayInfo> products, int index) {
    // std::ssize is signed, so a negative index is not turned into a huge one: with nine products
    // 0 to 8 pass, while -1 and 9 are only logged.
    if (index < 0 || index >= std::ssize(products)) {
        engine::log::warning("there is no product {} to pay for", index);
        return;
    }
    engine::log::debug("pay {}", products[index].name);
    getOrderId(products[index].productId);
}

void ChannelOrders::getOrderId(std::string_view productId) {
    // After an order at second 100, a call at 101 is dropped and one at 102 goes through. The time
    // is noted before the post, so a request that post() does not send also holds back the next
    // one.
    if (System::getCurrTime() - clientState().lastOrderTime < kSecondsBetweenOrders) return;
    clientState().lastOrderTime = System::getCurrTime();

    FormRequest request(ChannelScripts::getOrderServerInfo(m_type));
    if (m_type == ChannelType_Marsk) {
        request.add("charid", clientState().getKwAccount())
            .add("vornid", clientState().getVornID())
            .add("product_id", productId);
    } else {
        request.addJson("args", partnerOrder(productId));
    }
    request.post(HttpTag::kGetOrderId);
}

void ChannelOrders::getOrderIdSuccess(std::string_view answer) {
    const auto root = JsonValue::parseObject(answer);
    // An object without members is refused as well, since startPartnerPayment would take its
    // absent error for 0.
    if (!root || root->keys().empty()) {
        engine::log::warning("the order answer cannot be read");
        return;
    }
    if (m_type == ChannelType_Partner) startPartnerPayment(*root);
    if (m_type == ChannelType_Marsk) startVideoPayment(*root);
}
