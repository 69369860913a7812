// The card of a table's live dealer: her figures, the rankings, the gifts and the friend request.
#include "common/device/System.h"
#include "common/text/Money.h"
#include "platform/vorn/CVornGenerate.h"
#include "support/DeskStage.h"
#include "support/Screens.h"
#include "table/dealer/CMainChargeInfoLayer.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr Proto::CharID kDealer = 7007;

class DealerCard : public DeskStage {
protected:
    void SetUp() override {
        Proto::dealerInfo dealer{.firstRoomID = 1, .endRoomID = 2, .charID = kDealer};
        dealer.account = "host1";
        state.pushHg(0, dealer);
        for (const auto& [key, value] :
             {std::pair(10, 990'000), std::pair(100, 1'000'000), std::pair(13, 100'000'000)}) {
            state.pushHgExpType(
                {.kind = 3, .key = static_cast<std::uint16_t>(key), .value = static_cast<std::uint32_t>(value)});
        }
        openDesk(5, 1, {1, 2});
        stVornUserData* user = CVornGenerate::sharedVornGenerate()->AddVornUserData("host1");
        user->installed = true;
        user->nickname = "荷官小美";
        user->sex = 0;
        user->webRank = 500;
        Proto::stRoleMainData role;
        role.charID = kDealer;
        role.level = 3;
        role.exp = 120;
        role.charm = 4321;
        role.chips = 2'500'000;
        role.gold = 88;
        role.vip = 2;
        state.PushOtherRoleData(role);
        loginServer.takeMessages();
    }
    void tapDealer() {
        driver.touch(desk->find("m_dealer")->worldBox().center());
        settle();
        driver.step(0.5);
    }
    static Wire rankingAsked(int type, Proto::CharID charId) { return Wire(2, 127, 11).u8(6, type).u32(7, charId); }
};

TEST_F(DealerCard, ShowsHerFiguresAndAsksForBothDealerRankingsOnce) {
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    EXPECT_EQ(driver.text("_userName"), "荷官小美");
    EXPECT_EQ(driver.text("_userLevel"), "LV3");
    EXPECT_EQ(driver.text("lovelinum"), Utilities::GetMoneyString(4321, 4));
    EXPECT_EQ(driver.text("_chipNum"), Utilities::GetMoneyString(2'500'000, 4));
    EXPECT_EQ(driver.text("m_viplabel"), "2");
    EXPECT_EQ(driver.text("_rankValue"), "500");
    EXPECT_EQ(driver.text("ID"), "7007");
    const auto asked = loginServer.takeMessages();
    EXPECT_THAT(asked, Contains(rankingAsked(2, kDealer)));
    EXPECT_THAT(asked, Contains(rankingAsked(4, kDealer)));

    tapDealer();
    EXPECT_EQ(std::ranges::count_if(
                  driver.tree(),
                  [](const auto& node) { return dynamic_cast<const CMainChargeInfoLayer*>(node.get()) != nullptr; }),
              1)
        << "a second tap opens no second card";

    driver.tap("playerDay");
    driver.step(0.2);
    driver.tap("playerDay");
    driver.step(0.2);
    driver.tap("chargeDay");
    driver.step(0.2);
    const auto switched = loginServer.takeMessages();
    EXPECT_EQ(std::ranges::count(switched, rankingAsked(1, state.role().charID)), 1)
        << "a tab that is open asks nothing";
    EXPECT_EQ(std::ranges::count(switched, rankingAsked(2, kDealer)), 1);

    fromLogin(Wire(2, 128, 15 + 2 * 43)
                  .u8(2, 2)
                  .u16(3, 2)
                  .u16(5, 7)
                  .u32(11, 5000)
                  .u16(15, 1)
                  .u32(17, kDealer)
                  .u32(21, 120'000'000)
                  .text(25, "荷官小美")
                  .u16(58, 2)
                  .u32(60, 7008)
                  .u32(64, 30'000)
                  .text(68, "荷官阿青"));
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("荷官阿青"));
    EXPECT_TRUE(driver.hasText("1亿"));
    saveScreen("dealer_card_day");
}

TEST_F(DealerCard, AGiftGoesToHerAndTheOwnCharmLeavesHerCardAlone) {
    tapDealer();
    EXPECT_TRUE(driver.hasText("+99万小费"));
    EXPECT_TRUE(driver.hasText("+1百万魅力值"));
    EXPECT_TRUE(driver.hasText("+1亿小费"));
    loginServer.takeMessages();
    driver.tapText("+99万小费");
    settle();
    EXPECT_THAT(loginServer.takeMessages(), Contains(Wire(2, 126, 69).u16(6, 10).u32(8, kDealer).text(12, "host1")));

    fromLogin(Wire(2, 21, 10).u32(6, 99));
    EXPECT_EQ(driver.text("lovelinum"), Utilities::GetMoneyString(4321, 4));
}

TEST_F(DealerCard, AFriendRequestWaitsTwoMinutesAlsoAcrossReopening) {
    state.friendRequestsLeft = 3;
    tapDealer();
    driver.tap("_findfriend");
    settle();
    EXPECT_THAT(loginServer.takeMessages(), Contains(Wire(2, 80, 59).u32(6, kDealer).text(10, "host1")));
    EXPECT_TRUE(driver.hasText("02:00"));
    EXPECT_FALSE(driver.get("_findfriend")->isEnabled());
    driver.step(3);
    EXPECT_TRUE(driver.hasText("01:57"));

    driver.tap("CloseBtn");
    driver.step(0.5);
    ASSERT_FALSE(driver.findKind<CMainChargeInfoLayer>());
    // The link would fall silent in two minutes of frames; the request is made older instead.
    state.setNrbyTimeNode("host1", System::getCurrTime() - 119);
    tapDealer();
    EXPECT_TRUE(driver.hasText("00:01") || driver.hasText("00:00")) << "the countdown goes on in the new card";
    EXPECT_FALSE(driver.get("_findfriend")->isEnabled());
    driver.step(2.5);
    EXPECT_FALSE(driver.hasText("00:00"));
    EXPECT_TRUE(driver.get("_findfriend")->isEnabled());

    state.friendRequestsLeft = 0;
    driver.tap("_findfriend");
    settle();
    EXPECT_TRUE(driver.hasText("今日加好友次数已满"));
}

TEST_F(DealerCard, AMasterLevelWithoutItsSpanLightsNoStar) {
    postEvent(Event::TableMasterLevelsDownloaded,
              R"(<Root><level><item lv="0" star="1"/><item lv="1" star="1"/></level></Root>)");
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    EXPECT_EQ(driver.get("_star1")->pictureName(), "star_an.png");
}

class DealerCardAtWidth : public DealerCard, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        setWidth(static_cast<float>(GetParam()));
        DealerCard::SetUp();
    }
};

TEST_P(DealerCardAtWidth, FitsTheWindow) {
    tapDealer();
    const auto* card = driver.findKind<CMainChargeInfoLayer>();
    ASSERT_TRUE(card);
    const engine::Rect box = card->find("m_backSprite")->worldBox();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, static_cast<float>(GetParam()));
    saveScreen(fmt::format("dealer_card_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, DealerCardAtWidth, testing::Values(960, 1400));

TEST_F(DealerCard, GiftAmountsReadInTheirUnits) {
    const std::pair<std::uint32_t, const char*> cases[] = {{99, "+99万"},    {100, "+1百万"},  {999, "+9百万"},
                                                           {1000, "+1千万"}, {9999, "+9千万"}, {10000, "+1亿"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CMainChargeInfoLayer::giftText(amount), text) << amount;
}

}  // namespace
