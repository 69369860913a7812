// The shop's cards and dialogs on their own.
#include "common/config/Settings.h"
#include "shop/CShopLayer.h"
#include "shop/ShopNode.h"
#include "shop/cards/CCardCell.h"
#include "shop/cards/CChargecard.h"
#include "shop/cards/ShopPropLayer.h"
#include "shop/dialogs/MsgComDialog.h"
#include "shop/dialogs/MsgPay.h"
#include "shop/exchange/ExchangeItemInfo.h"
#include "state/DataManager.h"
#include "support/Stage.h"
#include "support/WebServer.h"

using engine::Point;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Each test shows single cards or dialogs on the stage, taps them through the driver, and then
// looks at what reached Java or the local web server.
class ShopParts : public Stage {
protected:
    // The body runs after the member `web` has been constructed, so its url can already be handed
    // out. A test for another channel overrides ChannelType_None afterwards.
    ShopParts() {
        loadSheets();
        Settings::shared()->channelType = ChannelType_None;
        Settings::shared()->useWebServer(web.url());
    }

    // Sends one phase of a touch, so a test can look at the card while the finger is still down,
    // and can overlap two fingers by giving them different ids.
    static void finger(TouchPhase phase, Point point, int id = 0) {
        engine::Director::shared().input().touch(phase, point, id);
    }

    void openSmsOffers() {
        MsgComDialog::createMsgComDialog("没有筹码了")->open();
        driver.step(1);
        driver.tap("onMsgBuy");
        driver.step(1);
    }

    WebServer web;
};

TEST_F(ShopParts, OnlyAStillSingleFingerPays) {
    // The first two drags move 11 along one axis, which is too far. The third moves just 6, so
    // there it is the place near x 480 that has to refuse the payment, not the distance.
    show<CCardCell>()->setData(6);
    driver.drag({100, 100}, {111, 100});
    driver.drag({100, 100}, {100, 89});
    driver.drag({478, 100}, {484, 100});
    finger(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(driver.find("hightbg"));
    // A second finger comes and goes while the first is held. Lifting the first one must then
    // clear the highlight without paying.
    finger(TouchPhase::Began, {200, 100}, 1);
    finger(TouchPhase::Ended, {200, 100}, 1);
    finger(TouchPhase::Ended, {100, 100});
    EXPECT_FALSE(driver.find("hightbg"));
    EXPECT_THAT(java.callsOf("onRequestPay"), ElementsAre());

    // 10 on both axes still pays although the diagonal is about 14, so the limit holds for each
    // axis and not for the distance.
    driver.drag({100, 100}, {110, 110});
    EXPECT_THAT(java.callsOf("onRequestPay"), ElementsAre(StartsWith("com.quisel.game.qelt.27|")));
}

class ShopOnChannel : public ShopParts, public testing::WithParamInterface<ChannelType> {};

// On these channels the tap sends the product to the web server first. Java must not be asked to
// pay while that order is unanswered.
TEST_P(ShopOnChannel, APackIsOrderedBeforeItIsPaid) {
    Settings::shared()->channelType = GetParam();
    show<CCardCell>()->setData(1);
    driver.touch({100, 100});
    driver.step(1);
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_THAT(web.requests()[0].body, testing::HasSubstr("com.quisel.game.qelt.28"));
    EXPECT_THAT(java.callsOf("onRequestPay"), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Channels, ShopOnChannel, testing::Values(ChannelType_Marsk, ChannelType_Partner));

TEST_F(ShopParts, PiecesForOtherScreens) {
    show<ShopPropLayer>()->setPosition({100, 100});
    auto* yearPack = show<CChargecard>();
    yearPack->setPosition({500, 85});
    yearPack->setData(CChargecard::kYearPack);
    auto* button = show<ShopNode>();
    button->setPosition({100, 450});
    // 123'456 is 12.3456 in units of 万. The button cuts it to 12.34, where rounding would give
    // 12.35, and the test posts the event before it reads the text.
    clientState().role().chips = 123'456;
    postEvent(Event::ChipsRefreshed);
    EXPECT_EQ(driver.text("m_payButton"), "12.34万");
    EXPECT_TRUE(driver.hasText("666元(限1次)") && driver.hasText("魅力值"));
    saveScreen("shop_pieces");

    // The same card is filled a second time, so the lines of the year pack must disappear again.
    yearPack->setData(0);
    EXPECT_FALSE(driver.hasText("魅力值"));
    driver.tapText("158元");
    EXPECT_THAT(java.callsOf("onRequestPay"), ElementsAre(StartsWith("com.quisel.game.qelt.32|")));
    driver.tap("onPay");
    EXPECT_TRUE(CShopLayer::INSTANCE);
}

TEST_F(ShopParts, ThePlatformTakesTheSmsOfferOnTheWeb) {
    openSmsOffers();
    saveScreen("shop_sms");
    driver.tap("on2MsgPay");
    EXPECT_FALSE(driver.findKind<MsgPay>());
    driver.step(1);
    EXPECT_THAT(java.callsOf("onH5Pay"), ElementsAre(StartsWith("com.quisel.game.qelt.38|")));
}

TEST_F(ShopParts, OtherChannelsOfferAndOrderTheHornsInstead) {
    Settings::shared()->channelType = ChannelType_Partner;
    openSmsOffers();
    EXPECT_EQ(driver.text("offerPrice"), "50元");
    // The same button that pays for product 38 through Java without a channel orders product 31
    // from the web server here.
    driver.tap("on2MsgPay");
    driver.step(1);
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_THAT(web.requests()[0].body, testing::HasSubstr("com.quisel.game.qelt.31"));
}

TEST_F(ShopParts, TheSecondSmsOfferLeavesTheDialogBeneathUsable) {
    openSmsOffers();
    driver.tap("on10MsgPay");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<MsgPay>());
    EXPECT_THAT(java.callsOf("onH5Pay"), ElementsAre());
    driver.tap("onChongZhi");
    EXPECT_TRUE(CShopLayer::INSTANCE);
}

TEST_F(ShopParts, TheCharmNoticeListsWhatIsLeft) {
    driver.step(2);
    // Hours are cut but never shown as 0: 3000 seconds give 1 and 86'399 give 23. From 86'400 on
    // the text counts days and rounds up, so one more second already gives 2.
    for (const auto& [seconds, text] : {std::pair(3000, "剩余1小时"), std::pair(86'399, "剩余23小时"),
                                        std::pair(86'400, "剩余1天"), std::pair(86'401, "剩余2天")}) {
        const auto now = static_cast<std::uint32_t>(clientState().getServerTime());
        Proto::stExchangeItems items;
        // The first item has just expired and the second was never set, so the third is the one
        // left to show. The notice opens four times on the same scene, and each time its text must
        // be the new one.
        items.expiry[0] = now - 1;
        items.expiry[2] = now + seconds;
        clientState().setExchangeItemInfo(items);
        ExchangeItemInfo::show(scene());
        EXPECT_FALSE(driver.find("meili1") || driver.find("meili2"));
        EXPECT_EQ(driver.text("meiliday3"), text);
        EXPECT_EQ(driver.get("meili3")->position().y, 370);
    }
}

}  // namespace
