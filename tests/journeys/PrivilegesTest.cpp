// The phone credit, the diamond notice and the read-only privilege panels.
#include "account/dialogs/BindingLayer.h"
#include "activity/claim/GameActivityInfo.h"
#include "app/ScreenTable.h"
#include "common/config/Settings.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/channel/ChannelType.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Props.h"
#include "shop/CShopLayer.h"
#include "shop/dialogs/CommandConfirm.h"
#include "shop/dialogs/ShopPayLayer.h"
#include "shop/exchange/CShopTelCardLayer.h"
#include "shop/notices/CJueriNoticLayer.h"
#include "shop/props/PropTip.h"
#include "shop/vip/InstrucePanel.h"
#include "shop/vip/VipInfoLayer.h"
#include "shop/vip/VornVipPanel.h"
#include "standin/world/Person.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "support/Journey.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"
#include "ui/effects/ChipEffect.h"

namespace {

// The text on the shop's card, by which the tests find and tap it.
constexpr std::string_view kPhoneCredit = "50元话费";

class Privileges : public Journey {
protected:
    using Journey::Journey;

    void tapAndWait(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }

    // Goes through the shop to the exchange dialog. The ASSERT at its end leaves only this helper,
    // so a test that calls it still runs on after a failure.
    void openPhoneCredit() {
        logIn();
        tapAndWait("onProp");
        driver.tapText(kPhoneCredit);
        driver.step(1);
        ASSERT_TRUE(driver.findKind<CShopTelCardLayer>());
    }

    void typeNumber(std::string_view number) {
        // The old number is cleared first, so that a test can type several in a row without one
        // being joined to the next.
        driver.get<engine::EditBox>("phoneInput")->setValue("");
        tapAndWait("phoneInput", 0.2);
        driver.type(number);
        driver.step(0.2);
    }

    // Presses the exchange button and looks for the message shortly after. The result is taken
    // before the three seconds pass, which give the message time to go, so it cannot be mistaken
    // for the next one.
    bool toasts(std::string_view text) {
        tapAndWait("btnExchange", 0.2);
        const bool shown = driver.hasText(text);
        driver.step(3);
        return shown;
    }
};

class PhoneCreditAtWidth : public testing::WithParamInterface<int>, public Privileges {
protected:
    // The parameter is already set when the constructor runs, so the screen has its width from the
    // start.
    PhoneCreditAtWidth() : Privileges(static_cast<float>(GetParam())) {}
};

TEST_P(PhoneCreditAtWidth, ShowsThePlayerAndHisScoreAgainstThePrice) {
    // Half the price, so the label shows a score that differs from the price and is short of it.
    servers.player().points = 2'500;
    openPhoneCredit();
    saveScreen(fmt::format("phone_credit_{}", GetParam()));
    EXPECT_EQ(driver.text("nickname"), servers.player().name);
    EXPECT_EQ(driver.text("lblPercent"), "2500 / 5000");
}

INSTANTIATE_TEST_SUITE_P(Widths, PhoneCreditAtWidth, testing::Values(960, 1136, 1400));

TEST_F(Privileges, PhoneCreditRefusesAWrongNumberAndTooFewPoints) {
    openPhoneCredit();
    // The refusals come in order: an empty field, a number that is too short, and only then the
    // points. A complete number is needed to reach the last message.
    EXPECT_TRUE(toasts("请输入手机号码！"));
    // The field takes no twelfth digit.
    typeNumber("138000000001");
    // Twelve digits were typed and the first eleven remain.
    EXPECT_EQ(driver.get<engine::EditBox>("phoneInput")->value(), "13800000000");
    // Ten digits, one short of a complete number.
    typeNumber("1380000000");
    EXPECT_TRUE(toasts("请输入正确的手机号码..."));
    typeNumber("13800000000");
    EXPECT_TRUE(toasts("大师分不足."));
    // None of the refused tries may have opened the confirmation.
    EXPECT_FALSE(driver.findKind<CommandConfirm>());
}

TEST_F(Privileges, AConfirmedPhoneCreditExchangeSendsTheNumberEvenWithoutTheCardThatOpenedIt) {
    // Enough for the price of 5000, with 1000 to be left over.
    servers.player().points = 6'000;
    openPhoneCredit();
    // The card that opened the dialog goes with its shop.
    CShopLayer::INSTANCE->removeFromParent();
    driver.step(1);
    // The dialog goes on without the shop, and the score is shown in full, not capped at the
    // price.
    EXPECT_EQ(driver.text("lblPercent"), "6000 / 5000");
    typeNumber("13800000000");
    tapAndWait("btnExchange");
    ASSERT_TRUE(driver.findKind<CommandConfirm>());
    EXPECT_EQ(driver.text("title_Lable"), "话费兑换");
    EXPECT_TRUE(driver.hasText("手机号：13800000000\n成功兑换100元话费."));
    saveScreen("phone_credit_confirm");
    tapAndWait("onSure");
    const auto sent = servers.login().requests().last<Proto::stExchangeC>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(+sent->exchangeID, 0u);
    EXPECT_EQ(sent->phone, "13800000000");
    // The server itself has taken the price: 6000 less 5000.
    EXPECT_EQ(servers.player().points, 1'000u);
}

// A build of phone accounts binds the phone through the login script, whose failure ends the binding's wait as it
// ends a login's, and not after the wait indicator's patience.
TEST_F(Privileges, AFailedRequestOfThePhoneBindingEndsItsWait) {
    // Set before the login inside openPhoneCredit, so that the whole session runs as one of phone
    // accounts.
    Settings::shared()->channelType = ChannelType_Kw;
    openPhoneCredit();
    tapAndWait("clickBind");
    ASSERT_TRUE(driver.findKind<BindingLayer>());
    tapAndWait("_btn_label_phone_bd", 0.2);
    driver.type("13800138000");
    // Both buttons below, the one for the code and the one for the binding, send their request to
    // this script, so one setting covers the two passes.
    servers.web().fail("/vorn_sync_pfh_login.php");
    for (const char* button : {"_register_get_comfirm", "_btn_sure_binding"}) {
        // No time is stepped after the press. The wait for the error text does the stepping, and
        // the indicator must be gone by the moment that text appears.
        tapAndWait(button, 0);
        waitForText("服务器连接错误");
        EXPECT_FALSE(ProgressHUD::isShown()) << button;
        // Closes the error dialog, which would otherwise lie over the panel when the next button
        // is pressed.
        tapAndWait("okButton");
        EXPECT_TRUE(driver.findKind<BindingLayer>()) << button;
    }
}

// Opened from the phone credit of a table's shop, the binding panel lies over seats that ask the game's web script for
// their players' heads. That script's refusal is posted as a login's; the panel shows only its own.
TEST_F(Privileges, TheBindingPanelOverATableShowsOnlyTheRefusalOfItsOwnRequest) {
    constexpr std::string_view kHeadScript = "/vorn_sync_kw_changeinfo.php";
    Settings::shared()->channelType = ChannelType_Kw;
    // A table with one opponent, so that seats are present beneath the shop and the binding panel.
    sitDown({.opponents = {{.seat = 2}}});
    tapAndWait("onMsg");
    tapAndWait("onExchange");
    driver.tapText(kPhoneCredit);
    driver.step(1);
    tapAndWait("clickBind");
    ASSERT_TRUE(driver.findKind<BindingLayer>());

    // The refusal is set only now, with the panel open, so that it meets the query of the new seat
    // rather than those made while sitting down.
    servers.web().answer(std::string(kHeadScript), R"({"flag":1,"errormsg":"头像查询失败"})");
    // Cleared so that the requests checked below can only come from after this point.
    servers.web().clearRequests();
    table().opponentSits({.seat = 4});
    driver.step(2);
    ASSERT_FALSE(servers.web().requests(kHeadScript).empty()) << "the new seat asks for its player's head";
    // The refusal did arrive, as the request shows, yet neither its text nor a dialog may appear.
    EXPECT_FALSE(driver.hasText("头像查询失败"));
    EXPECT_FALSE(QxDialog::isShown());

    tapAndWait("_btn_label_phone_bd", 0.2);
    driver.type("13800138000");
    // The counterpart: a refusal of the panel's own request is shown, and it ends the wait.
    servers.web().answer("/vorn_sync_pfh_login.php", R"({"flag":1,"errormsg":"验证码发送过于频繁"})");
    tapAndWait("_register_get_comfirm");
    EXPECT_TRUE(driver.hasText("验证码发送过于频繁"));
    EXPECT_FALSE(ProgressHUD::isShown());
}

// A channel's own sign-in logs the phone account in, whatever the binding panel last asked the login script: left to
// it, the panel's code request went out again in place of the login, and its refusal reached no login screen.
TEST_F(Privileges, AChannelsSignInAfterTheBindingPanelIsALogin) {
    constexpr std::string_view kLoginScript = "/vorn_sync_pfh_login.php";
    Settings::shared()->channelType = ChannelType_Kw;
    openPhoneCredit();
    tapAndWait("clickBind");
    tapAndWait("_btn_label_phone_bd", 0.2);
    driver.type("13800138000");
    tapAndWait("_register_get_comfirm");
    // Makes sure that the last thing asked of the script was the code, the state in which a wrong
    // repeat could occur.
    ASSERT_EQ(servers.web().requests(kLoginScript).back().field("opetype"), "4");
    tapAndWait("_btn_close_binding");
    ASSERT_FALSE(driver.findKind<BindingLayer>());

    servers.web().clearRequests();
    // Reports a successful sign-in as the channel would, with no button pressed in the game.
    Native::nativeLoginReslut(true);
    driver.step(1);
    const auto sent = servers.web().requests(kLoginScript);
    // Exactly one request, and of the login's type 0, not the panel's 4.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().field("opetype"), "0");
}

TEST_F(Privileges, TheDiamondNoticeFollowsAPurchaseAndTheShopsButton) {
    logIn();
    // A login alone does not bring up the notice; it takes a purchase.
    EXPECT_FALSE(driver.findKind<CJueriNoticLayer>());
    ASSERT_TRUE(servers.login().deliver("com.quisel.game.qelt.26"));
    driver.step(1);
    ASSERT_TRUE(driver.findKind<CJueriNoticLayer>());
    EXPECT_EQ(driver.text("day1"), "剩余 30 天");
    // Only the pack that was bought has a row.
    EXPECT_FALSE(driver.find("day0"));
    saveScreen("diamond_notice");
    tapAndWait("Sure");
    EXPECT_FALSE(driver.findKind<CJueriNoticLayer>());
    // Closing the notice after a purchase outside the shop starts the chip effect.
    EXPECT_TRUE(driver.findKind<ChipEffect>());

    // A second pack, so that the notice opened from the shop has two rows to place.
    ASSERT_TRUE(servers.login().deliver("com.quisel.game.qelt.24"));
    driver.step(1);
    tapAndWait("Sure");
    tapAndWait("onShop");
    tapAndWait("onDiamond");
    ASSERT_TRUE(driver.findKind<CJueriNoticLayer>());
    // Two held packs stand 31 units apart, in the order of the packs.
    const auto upper = driver.get("day1")->worldBox().center().y;
    const auto lower = driver.get("day3")->worldBox().center().y;
    // Upper minus lower is positive because y grows upwards: the row of day1 stands above that of
    // day3.
    EXPECT_NEAR(upper - lower, 31, 0.5);
    // Gives the chip effect of the purchase above time to end, or the last check would find that
    // one.
    driver.step(5);
    tapAndWait("Sure");
    EXPECT_FALSE(driver.findKind<ChipEffect>()) << "no chip rain over the shop";
}

TEST_F(Privileges, ThePlatformVipAndInstructionPanelsCloseOnlyWellBesideTheirFrames) {
    // Only a member of the platform's VIP finds the button on his profile; the platform's login says that he is one.
    java.setOwnVip(true);
    logIn();
    tapAndWait("_headbtn");
    tapAndWait("onVornVipSmall");
    ASSERT_TRUE(driver.findKind<vip::VornVipPanel>());
    EXPECT_TRUE(driver.hasText("平台会员专享"));
    saveScreen("platform_vip");
    // Measured while the panel is open, since the touches are placed relative to the frame's edge.
    const auto frame = driver.get("container")->worldBox();
    // 15 units beside the frame still counts as the panel, 25 does not; the border lies somewhere
    // between the two.
    driver.touch({frame.x - 15, frame.center().y});
    driver.step(0.2);
    EXPECT_TRUE(driver.findKind<vip::VornVipPanel>());
    driver.touch({frame.x - 25, frame.center().y});
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<vip::VornVipPanel>());

    tapAndWait("onInstruce");
    ASSERT_TRUE(driver.findKind<InstrucePanel>());
    EXPECT_TRUE(driver.hasText("在大师场赢得牌局"));
    saveScreen("instructions");
    const auto box = driver.get("container")->worldBox();
    // The same two distances, tried above the upper edge this time.
    driver.touch({box.center().x, box.top() + 15});
    driver.step(0.2);
    EXPECT_TRUE(driver.findKind<InstrucePanel>());
    driver.touch({box.center().x, box.top() + 25});
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<InstrucePanel>());
}

TEST_F(Privileges, TheVipLevelPanelShowsWhatIsLeftToBuyAndPagesThroughTheLevels) {
    logIn();
    ASSERT_TRUE(ScreenTable::shared().open("VipInfoLayer"));
    driver.step(1);
    auto* panel = driver.findKind<VipInfoLayer>();
    ASSERT_TRUE(panel);
    saveScreen("vip_levels");
    // Level 1 of six, nothing bought yet.
    EXPECT_EQ(panel->levels(), 6);
    EXPECT_EQ(driver.text("_currentVIP"), "VIP1 会员");
    EXPECT_EQ(driver.text("_needgold"), "500000");
    EXPECT_EQ(driver.text("_btoBe"), "VIP 2");
    EXPECT_EQ(driver.text("_currentNum"), "0/500000");
    // Page 0 holds the rights of ordinary players, so the page number equals the level described:
    // page 1 is VIP 1. The panel starts there although the player already has level 1.
    EXPECT_EQ(driver.text("_vipNext"), "普通玩家权利");

    // Two presses 0.1 seconds apart: the first moves from page 0 to 1, and the second falls within
    // the pause and is dropped. Later presses are a full second apart and each count.
    driver.tap("_nextBtn");
    driver.step(0.1);
    driver.tap("_nextBtn");
    driver.step(1);
    EXPECT_EQ(panel->page(), 1) << "a second press within 0.3 s moves no further";
    EXPECT_EQ(driver.text("_vipNext"), "VIP 1 特权");
    driver.tap("_nextBtn");
    driver.step(1);
    EXPECT_EQ(panel->page(), 2);
    driver.tap("_preBtn");
    driver.step(1);
    EXPECT_EQ(panel->page(), 1);

    // The charge button replaces the panel with the shop.
    driver.tap("_chargeBtn");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<VipInfoLayer>());
    EXPECT_TRUE(CShopLayer::INSTANCE);
}

TEST_F(Privileges, ThePayMethodDialogNamesItsProductAndPaysOutsideThePlatform) {
    logIn();
    ASSERT_TRUE(ScreenTable::shared().open("ShopPayLayer"));
    driver.step(1);
    auto* dialog = driver.findKind<ShopPayLayer>();
    ASSERT_TRUE(dialog);
    saveScreen("pay_method");
    EXPECT_EQ(driver.text("desc_product"), "商品名称: 首充礼包");
    EXPECT_EQ(driver.text("desc_price"), "支付金额: 12 元");
    EXPECT_EQ(dialog->productID(), "com.quisel.game.qelt.29");
    driver.tap("btn_pay_wechat");
    driver.step(1);
    // One press must give one payment call, and it must name the product on show.
    const auto calls = java.callsOf("onRequestPayWithThirdParty");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0], testing::HasSubstr("com.quisel.game.qelt.29"));
    EXPECT_THAT(calls[0], testing::HasSubstr("0.01"));

    // This pair has no product: the id becomes empty while the label keeps the earlier text, so
    // the label does not tell whether an id is set.
    dialog->showProductInfo(ShopPayLayer::PRODUCT_TYPE::Prop, 2);
    EXPECT_EQ(dialog->productID(), "");
    EXPECT_EQ(driver.text("desc_product"), "商品名称: 首充礼包");

    // The text travels with the event, and the dialog shows it as it came.
    postEvent(Event::BindingLoginRefused, "该手机号已绑定其他账号");
    driver.step(1);
    EXPECT_TRUE(driver.hasText("该手机号已绑定其他账号"));
}

TEST_F(Privileges, ThePropDetailAsksForTheContactDataOfItsProp) {
    logIn();
    const PropItemInfo* entry = PropManager::getIntance()->getConfig(standin::kPhoneCardProp);
    // The entry is dereferenced in the next call, so a missing configuration must stop the test
    // here.
    ASSERT_TRUE(entry);
    PropTip::show(nullptr, *entry, PropManager::getIntance()->get(standin::kPhoneCardProp));
    driver.step(1);
    saveScreen("prop_detail");
    EXPECT_EQ(driver.text("textLabel"), "使用10元话费卡");
    driver.tap("onSinglUse");
    driver.step(0.2);
    // Phone credit asks for the mobile number alone.
    ASSERT_TRUE(driver.findKind<GameActivityInfo>());
    EXPECT_TRUE(driver.find("onPhone"));
    EXPECT_FALSE(driver.find("onName"));
    // The form lies over the detail and is cancelled first; only then can the touch beside the
    // detail close it.
    driver.tap("onCancel");
    driver.step(0.2);
    driver.touch({10, 10});
    driver.step(0.5);
    EXPECT_FALSE(driver.findKind<PropTip>());
}

}  // namespace
