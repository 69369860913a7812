// Buying and exchanging in the shop.
#include "activity/claim/GameActivityConfirm.h"
#include "activity/claim/GameActivityInfo.h"
#include "common/Routes.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "shop/CShopLayer.h"
#include "shop/exchange/CGuideShopLayer.h"
#include "shop/exchange/CShopTelCardLayer.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/dialogs/TwoBtnDialog.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kOrderScript = "/createOrder.php";
constexpr const char* kCatalogue = "/res/exchange/exchange.xml";
// Must match the called name letter for letter, since calls and their outcomes are looked up by
// it.
constexpr const char* kPaymentCall = "onRequestPaymentWithThidPartyJson";

class Shop : public Journey {
protected:
    using Journey::Journey;

    void tapAndWait(std::string_view name) {
        driver.tap(name);
        driver.step(1);
    }

    /// Waits out the pause between two orders, and the toast.
    void tapTextAndWait(std::string_view text) {
        driver.tapText(text);
        driver.step(4);
    }

    void openShop() {
        logIn();
        tapAndWait("onShop");
    }

    void openExchange() {
        logIn();
        tapAndWait("onProp");
    }

    // Taps the card and then the confirmation, each with the long wait, so a second exchange can
    // follow at once.
    void exchange(std::string_view good) {
        tapTextAndWait(good);
        tapTextAndWait("确认");
    }

    void setSwitches(std::string_view switches) {
        servers.web().answer("/res/app.xml", fmt::format("<Root><Config>{}</Config></Root>", switches));
    }

    void setCatalogue(std::string_view items) {
        servers.web().answer(kCatalogue, fmt::format("<Root>{}</Root>", items));
    }

    // Texts of all nodes with this name, in the order of the tree. Empty texts stay in the list,
    // so its size counts nodes and not only filled ones.
    std::vector<std::string> shown(std::string_view name) const {
        std::vector<std::string> texts;
        for (const auto& node : driver.tree()) {
            if (node->name() == name) texts.emplace_back(node->shownText());
        }
        return texts;
    }

    auto exchangeRequests() { return servers.login().requests().count<Proto::stExchangeC>(); }
};

TEST_F(Shop, ADoubleTapBuysOnePackOfChips) {
    openShop();
    driver.tapText("6元");
    // Short enough that the second tap falls within the pause between two orders.
    driver.step(0.2);
    driver.tapText("6元");
    waitForText("充值成功，正在处理，请稍后...");
    driver.step(3);

    const auto orders = servers.web().requests(kOrderScript);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_THAT(orders[0].field("args"), HasSubstr("com.quisel.game.qelt.15"));
    EXPECT_THAT(java.callsOf(kPaymentCall), ElementsAre(HasSubstr("com.quisel.game.qelt.15")));
    // 12.34万 plus the pack's 60,000 chips, added once.
    EXPECT_EQ(driver.text("costChip"), "18.34万");
    tapAndWait("_OnClose");
    EXPECT_FALSE(CShopLayer::INSTANCE);
    EXPECT_EQ(driver.text("chipCountLable"), "18.34万");
}

TEST_F(Shop, ARefusedOrderAndAFailedPaymentCostNothing) {
    openShop();
    // The order comes before the payment: when the web server refuses it, the Java call is never
    // made.
    servers.web().answer(kOrderScript, R"({"error":1})");
    tapTextAndWait("12元");
    EXPECT_EQ(java.callsOf(kPaymentCall).size(), 0u);

    servers.web().restore(kOrderScript);
    java.setOutcome(kPaymentCall, JavaStandIn::Outcome::Fails);
    tapTextAndWait("12元");
    // The order went through this time and only the payment failed, so there is one call but still
    // the old balance.
    EXPECT_EQ(java.callsOf(kPaymentCall).size(), 1u);
    EXPECT_EQ(driver.text("costChip"), "12.34万");

    java.setOutcome(kPaymentCall, JavaStandIn::Outcome::Succeeds);
    tapTextAndWait("12元");
    // The 12元 pack adds 125,000 chips to the untouched 12.34万, which also shows that neither
    // failed attempt was credited later.
    EXPECT_EQ(driver.text("costChip"), "24.84万");
}

TEST_F(Shop, TheFirstChargePackIsSoldOnce) {
    openShop();
    tapAndWait("_OnCard");
    EXPECT_EQ(shown("txt").size(), 7u);
    tapTextAndWait("限购一次");
    EXPECT_EQ(driver.text("costChip"), "36.34万");
    // The card is still on the tab after the purchase, so a second tap is possible. It gets a
    // toast and no order, as the single order counted at the end proves.
    driver.tapText("限购一次");
    EXPECT_TRUE(driver.hasText("你已购买过了首充礼包"));
    // Leaving the tab and coming back builds its list anew, now without the pack: six cards
    // instead of seven.
    tapAndWait("onProp");
    tapAndWait("_OnCard");
    EXPECT_EQ(shown("txt").size(), 6u);
    EXPECT_EQ(servers.web().requests(kOrderScript).size(), 1u);
}

TEST_F(Shop, TheRechargeSwitchKeepsItShut) {
    setSwitches(R"(<recharge version="2.0.0" value="false" msg="商城维护中"/>)");
    openShop();
    // The switch acts before the shop exists: no layer is made, and the switch's own msg is the
    // toast.
    EXPECT_FALSE(CShopLayer::INSTANCE);
    EXPECT_TRUE(driver.hasText("商城维护中"));
}

TEST_F(Shop, SwitchesTakeProductsAndTheExchangeAway) {
    setSwitches(R"(<union version="2.0.0" value="true"/><exchange version="2.0.0" value="false" msg="商店"/>)");
    openShop();
    // Three packs of chips are left, and three of the seven cards on the jewel tab. The title is
    // the msg of the exchange switch.
    EXPECT_THAT(shown("_money"), testing::UnorderedElementsAre("6元", "12元", "30元"));
    EXPECT_EQ(driver.text("title"), "商店");
    tapAndWait("_OnCard");
    EXPECT_EQ(shown("txt").size(), 3u);
    tapAndWait("onProp");
    EXPECT_TRUE(driver.find("empty"));
    EXPECT_FALSE(driver.find("exchangepage_button"));
    saveScreen("shop_empty");
}

TEST_F(Shop, AnExchangeNeedsTheWholePrice) {
    // The label names mislead: costCharm shows the master score and costCup the charm.
    const struct {
        std::string_view good, refusal, balance;
    } kCases[] = {{"5万筹码", "大师分不足!", "costCharm"}, {"爱心牌背", "魅力值不足！", "costCup"}};
    // One short of the price of 500 in both currencies, and below one short of 20,000 chips.
    servers.player().points = servers.player().charm = 499;
    servers.player().chips = 19'999;
    openExchange();
    for (const auto& [good, refusal, balance] : kCases) {
        driver.tapText(good);
        EXPECT_TRUE(driver.hasText(refusal));
    }
    // Called directly with a price in chips. The refusal must come before the confirmation, so no
    // dialog may be left once the toast has gone.
    CShopLayer::INSTANCE->addExchangeConfirm({.consumetype = ExChangeItemInfo::Price::Chips, .consumenum = 20'000});
    EXPECT_TRUE(driver.hasText("筹码不足！"));
    driver.step(4);
    EXPECT_FALSE(driver.findKind<TwoBtnDialog>());
    EXPECT_EQ(exchangeRequests(), 0);

    for (const auto& [good, refusal, balance] : kCases) {
        // Both balances are set again for each good. Only the one that pays falls to 0 while the
        // other stays at 500, so a price taken from the wrong balance is noticed.
        clientState().role().masterScore = servers.player().points = 500;
        clientState().role().charm = servers.player().charm = 500;
        driver.get<engine::ScrollView>("scrollview")->scrollToTop();
        exchange(good);
        EXPECT_EQ(driver.text(balance), "0") << good;
    }
    // 19,999 plus the 50,000 chips exchanged for master score; the card back cost no chips.
    EXPECT_EQ(+clientState().role().chips, 69'999);
    // The new master score comes with the count of matches played, which must not fall to nothing.
    EXPECT_EQ(+clientState().role().tournamentsPlayed, servers.player().tournamentsPlayed);
}

TEST_F(Shop, AnExchangedCardBackAndTableSkinShowAtTheTable) {
    openExchange();
    // Before any exchange the button gives only a toast; after the two exchanges it opens the list
    // with the days left.
    driver.tap("onCharm");
    EXPECT_TRUE(driver.hasText("您当前没有兑换魅力道具!"));
    exchange("爱心牌背");
    exchange("爱心牌桌");
    tapAndWait("onCharm");
    EXPECT_EQ(driver.text("meiliday2"), "剩余7天");
    EXPECT_EQ(driver.text("meiliday3"), "剩余7天");
    saveScreen("shop_charm_items");
    tapAndWait("Sure");
    tapAndWait("_OnClose");

    sitDown({.opponents = {{.seat = 2}, {.seat = 4}}});
    waitForOwnTurn();
    driver.step(3);
    EXPECT_TRUE(driver.find("loveTable"));
    EXPECT_TRUE(driver.hasPicture("heartexchange_cardsmall.png"));
    // The exchanged back replaces the usual one everywhere, so the usual picture may not be drawn
    // even for the opponents' cards.
    EXPECT_FALSE(driver.hasPicture("card_back.png"));
    EXPECT_TRUE(driver.find("exchangeBorder"));
    saveScreen("table_exchanged");
}

TEST_F(Shop, AConfirmationKeepsItsItemAndClosesWithTheShop) {
    openExchange();
    tapTextAndWait("爱心牌背");
    // A new catalogue arrives while the dialog is open and renames item 2. The dialog still sends
    // the id it was opened with.
    postEvent(Event::ExchangeConfigDownloaded,
              R"(<Root><item exchangeid="2" text="新"/><item exchangeid="9"/></Root>)");
    tapTextAndWait("确认");
    EXPECT_EQ(+servers.login().requests().last<Proto::stExchangeC>()->exchangeID, 2u);

    tapTextAndWait("爱心牌桌");
    ASSERT_TRUE(driver.findKind<TwoBtnDialog>());
    CShopLayer::INSTANCE->removeFromParent();
    // Looked up without a step between: the dialog goes together with the shop, not a frame later.
    EXPECT_FALSE(driver.findKind<TwoBtnDialog>());
}

TEST_F(Shop, ThePhoneCreditDialogOpensOnceTheTablesSheetIsReadBesideTheFrames) {
    constexpr std::string_view kSheet = "Images/desk.png";
    logIn();
    ASSERT_FALSE(engine::TextureCache::shared().find(kSheet)) << "away from the table";
    ExChangeItemInfo credit;
    credit.consumetype = ExChangeItemInfo::Price::MasterScore;
    credit.consumenum = 5000;
    credit.gamerInfoType = ExChangeItemInfo::ContactForm::PhoneCredit;
    routes().shop.showPhoneCredit(engine::runningScene(), credit);
    // The call returns before the picture is decoded, so the dialog has to be waited for.
    EXPECT_FALSE(engine::TextureCache::shared().find(kSheet)) << "decoded in the frame of the tap";
    waitFor("the dialog", [&] { return driver.findKind<CShopTelCardLayer>(); });
    EXPECT_TRUE(driver.hasPicture("deskNew_progress.png"));
    EXPECT_THAT(driver.text("lblPercent"), testing::EndsWith("/ 5000"));

    // Nothing else draws from the sheet here: it goes with the dialog, and comes again with the next.
    driver.back();
    driver.step(1);
    ASSERT_FALSE(driver.findKind<CShopTelCardLayer>());
    // The texture cache does not keep the sheet alive by itself, and the frames cut from it go
    // too. The second opening therefore has to load both again.
    EXPECT_FALSE(engine::TextureCache::shared().find(kSheet));
    EXPECT_FALSE(engine::FrameCache::shared().find("deskNew_progress.png"));
    routes().shop.showPhoneCredit(engine::runningScene(), credit);
    waitFor("the dialog again", [&] { return driver.findKind<CShopTelCardLayer>(); });
    EXPECT_TRUE(driver.hasPicture("deskNew_progress.png"));
}

TEST_F(Shop, ASecondTapWhileThePhoneCreditDialogIsComingOpensItOnce) {
    setCatalogue(R"(<item exchangeid="5" text="乙" gamerInfoType="2" consumenum="5000"/>)");
    openExchange();
    // With the sheet already loaded there would be no wait, and the second tap would test nothing.
    ASSERT_FALSE(engine::TextureCache::shared().find("Images/desk.png")) << "the dialog has its sheet to wait for";
    driver.tapText("乙");
    driver.step(0);
    ASSERT_FALSE(driver.findKind<CShopTelCardLayer>()) << "the second tap falls in the frames of the wait";
    driver.tapText("乙");
    waitFor("the dialog", [&] { return driver.findKind<CShopTelCardLayer>(); });
    driver.step(1);
    driver.tap("_OnClose");
    driver.step(1);
    // Two dialogs on top of each other would leave one after a single close. The tap that follows
    // shows that the guard against a second opening is lifted again.
    EXPECT_FALSE(driver.findKind<CShopTelCardLayer>()) << "one close leaves the shop";
    driver.tapText("乙");
    waitFor("the dialog again", [&] { return driver.findKind<CShopTelCardLayer>(); });
}

TEST_F(Shop, TheGuidePointsAtTheLastPhoneCreditOnceTheCatalogueArrives) {
    // Id 1 comes twice and the later entry wins, in its own place: 旧 is dropped and the long name
    // follows 甲. Items 3 and 4 have no text, and two items are phone credit (gamerInfoType 2), of
    // which the guide must take the last, 乙.
    setCatalogue(fmt::format(R"(<item exchangeid="1" text="旧"/><item exchangeid="2" text="甲" gamerInfoType="2"/>
        <item exchangeid="1" text="名字长得卡片上放不下的奖品" img="{}" gamerInfoType="1"/>
        <item exchangeid="3"/><item exchangeid="4"/><item exchangeid="5" text="乙" gamerInfoType="2" consumenum="5000"/>)",
                             std::string(300, 'x')));
    logIn();
    // The phone-credit dialog of a card names the points that the card costs.
    const auto phoneCreditShown = [&] {
        return driver.findKind<CShopTelCardLayer>() ? std::optional(driver.text("lblPercent")) : std::nullopt;
    };
    routes().shop.open(nullptr, true, "MainMenuLayer", 3, true);
    driver.step(1);
    // The cards run from the catalogue's end to its start: 乙, items 4 and 3, the long name cut to
    // fit, 甲. The last 乙 is the guide's own copy.
    EXPECT_THAT(shown("productName"), ElementsAre("乙", "", "", "名字长得卡片上放…", "甲", "乙"));
    // The 300 characters of the image are cut to 255.
    EXPECT_EQ(clientState().exchangeItems()[1].img.size(), 255u);
    saveScreen("shop_guide");

    // Neither the back key nor the close button gets past the guide. Only the tap on its card ends
    // it, and the shop is still open afterwards.
    driver.back();
    tapAndWait("_OnClose");
    tapTextAndWait("乙");
    EXPECT_FALSE(driver.findKind<CGuideShopLayer>());
    ASSERT_TRUE(phoneCreditShown());
    EXPECT_THAT(*phoneCreditShown(), testing::EndsWith("/ 5000")) << "the dialog of the card tapped, 乙";
    driver.back();
    driver.step(0.5);
    ASSERT_FALSE(phoneCreditShown());
    ASSERT_TRUE(CShopLayer::INSTANCE) << "the back key closes the dialog, not the shop under it";
    tapAndWait("_OnCharge");
    tapAndWait("onExchange");
    // The start of the name is enough, as the card shows it shortened.
    tapTextAndWait("名字长得");
    EXPECT_FALSE(phoneCreditShown()) << "goods sent by post have a form, not the phone-credit dialog";
    // The form of goods sent by post, on the shop.
    auto* form = driver.findKind<GameActivityInfo>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parent(), CShopLayer::INSTANCE.get());
    EXPECT_TRUE(driver.find("onName"));
    tapAndWait("onCancel");

    // A guide that has lost its shop only goes away.
    CShopLayer::INSTANCE->removeFromParent();
    routes().shop.open(nullptr, true, "MainMenuLayer", 3, true);
    driver.step(1);
    std::vector<engine::Point> places;
    for (const auto& node : driver.tree()) {
        if (node->shownText() == "乙") places.push_back(node->worldBox().center());
    }
    // The card and the guide's copy of it; at the same height, the copy covers its card.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NEAR(places[0].y, places[1].y, 1) << "the guide stays on its card when the catalogue comes again";
    CShopLayer::INSTANCE->removeFromParent();
    tapTextAndWait("乙");
    EXPECT_FALSE(driver.findKind<CGuideShopLayer>());
    EXPECT_FALSE(phoneCreditShown()) << "a card of a shop that has gone opens nothing";
}

TEST_F(Shop, AnExchangeThroughTheContactFormSendsTheSelectedItemWithTheTextsAsTyped) {
    setCatalogue(R"(<item exchangeid="7" text="保温杯" gamerInfoType="1"/>)");
    servers.player().points = 100'000;
    logIn();
    routes().shop.open(nullptr, true, "MainMenuLayer", 3, false);
    driver.step(1);
    tapTextAndWait("保温杯");
    ASSERT_TRUE(driver.findKind<GameActivityInfo>());
    EXPECT_EQ(GameActivityConfirm::CONFIRMTYPE, 0);
    // Nine bytes of Chinese text in UTF-8 and 200 letters make 209 bytes, more than the request's
    // field of 127.
    const std::string address = "浙江省" + std::string(200, 'x');
    for (const auto& [field, text] : {std::pair<std::string_view, std::string_view>("onName", "王五"),
                                      {"onPhone", "13700000000"},
                                      {"onAddr", address}}) {
        tapAndWait(field);
        driver.type(text);
        driver.step(0.2);
    }
    tapAndWait("onSumbit");
    saveScreen("contact_confirm");
    tapAndWait("onSure");
    const auto sent = servers.login().requests().last<Proto::stExchangeC>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::uint32_t{sent->exchangeID}, 7u);
    EXPECT_EQ(sent->name, "王五");
    EXPECT_EQ(sent->phone, "13700000000");
    // A text of the field's width or more goes without a terminator.
    const auto bytes = servers.login().requests().of(Proto::stExchangeC::id).back();
    EXPECT_NE(bytes.back(), 0);
    // The address is the last field. Its 127 bytes start with the nine of 浙江省 and go on with 118
    // letters up to the very end.
    EXPECT_EQ(std::string(bytes.end() - 127, bytes.end()).substr(0, 9), "浙江省");
}

class ShopAtWidth : public testing::WithParamInterface<int>, public Shop {
protected:
    ShopAtWidth() : Shop(static_cast<float>(GetParam())) {}
};

TEST_P(ShopAtWidth, EveryTabFits) {
    openShop();
    // The shop opens on the chips, so that tab comes last and is reached by a real change of tab.
    for (const auto& [button, tab] : {std::pair("_OnCard", "jewels"), std::pair("onProp", "props"),
                                      std::pair("onExchange", "exchange"), std::pair("_OnCharge", "chips")}) {
        tapAndWait(button);
        const engine::Rect view = driver.get("scrollview")->worldBox();
        const engine::Rect list = driver.findKind<ListContainer>()->worldBox();
        // The list lies inside the view sideways when its distance from the centre plus half its
        // width is at most half the view's. In a view 800 wide, a list of 700 may be off centre by
        // 50, as 50 + 350 = 400.
        EXPECT_LE(std::abs(list.center().x - view.center().x) + list.size().width / 2, view.size().width / 2) << tab;
        // The corner's buttons and amounts touch neither the close button nor the tabs.
        for (const char* corner : {"diamondBtn", "charmBtn", "costNodeChip", "costNodeCharm", "costNodeCup"}) {
            // Not every tab has all of these nodes; one that is missing is skipped.
            if (const engine::Node* node = driver.find(corner)) {
                EXPECT_FALSE(node->worldBox().overlaps(driver.get("_OnClose")->worldBox())) << tab << " " << corner;
                EXPECT_FALSE(node->worldBox().overlaps(driver.get("tabBar")->worldBox())) << tab << " " << corner;
            }
        }
        saveScreen(fmt::format("shop_{}_{}", tab, GetParam()));
    }
    // With no dialog above it, the back key closes the shop itself.
    driver.back();
    driver.step(1);
    EXPECT_FALSE(CShopLayer::INSTANCE);
}

INSTANTIATE_TEST_SUITE_P(Widths, ShopAtWidth, testing::Values(960, 1136, 1400));

}  // namespace
