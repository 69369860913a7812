// The card of a table's live dealer in the states that the stand-in servers do not make: the friend request near the
// end of its spacing and past the day's limit, a master level without its span, her frames, and the widths of window.
// The journeys against the servers are in DealerCardJourneyTest.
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

// Sets up a desk whose dealer has a record, an installed platform user and known role data, so
// that one tap opens her card. Tests that need one of these missing or different change it before
// they open the card.
class DealerCard : public DeskStage {
protected:
    void SetUp() override {
        Proto::dealerInfo dealer{.firstRoomID = 1, .endRoomID = 2, .charID = kDealer};
        dealer.account = "host1";
        state.pushHg(0, dealer);
        for (const auto& [key, value] :
             {std::pair(10, 990'000), std::pair(100, 1'000'000), std::pair(13, 100'000'000)}) {
            // The pairs above deduce plain int, so the values are cast to the widths of the
            // record's fields.
            state.pushHgExpType(
                {.kind = 3, .key = static_cast<std::uint16_t>(key), .value = static_cast<std::uint32_t>(value)});
        }
        openDesk(5, 1, {1, 2});
        stVornUserData* user = CVornGenerate::sharedVornGenerate()->AddVornUserData("host1");
        user->installed = true;
        user->nickname = "荷官小美";
        user->sex = stVornUserData::kGirl;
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
        // Drops what opening the desk has sent, so that a test finds just the messages it causes.
        loginServer.takeMessages();
    }
    void tapDealer() {
        driver.touch(desk->find("m_dealer")->worldBox().center());
        settle();
        driver.step(0.5);
    }
    static Wire rankingAsked(int type, Proto::CharID charId) { return Wire(2, 127, 11).u8(6, type).u32(7, charId); }
};

// Follows one request through its spacing of 120 seconds: the button is disabled while the
// countdown runs, closing the card does not restart it, and the day's limit is told apart from the
// spacing.
TEST_F(DealerCard, AFriendRequestWaitsTwoMinutesAlsoAcrossReopening) {
    state.friendRequestsLeft = 3;
    tapDealer();
    driver.tap("_findfriend");
    settle();
    EXPECT_THAT(loginServer.takeMessages(), Contains(Wire(2, 80, 59).u32(6, kDealer).text(10, "host1")));
    EXPECT_TRUE(driver.hasText("02:00"));
    EXPECT_FALSE(driver.get("_findfriend")->isEnabled());
    driver.step(3);
    // Three seconds after 02:00, so 120 - 3 = 117 seconds are left.
    EXPECT_TRUE(driver.hasText("01:57"));

    driver.tap("CloseBtn");
    driver.step(0.5);
    ASSERT_FALSE(driver.findKind<CMainChargeInfoLayer>());
    // The link would fall silent in two minutes of frames; the request is made older instead.
    state.setNrbyTimeNode("host1", System::getCurrTime() - 119);
    tapDealer();
    EXPECT_TRUE(driver.hasText("00:01") || driver.hasText("00:00")) << "the countdown goes on in the new card";
    EXPECT_FALSE(driver.get("_findfriend")->isEnabled());
    // Long enough for the last second to pass whichever of the two was shown.
    driver.step(2.5);
    EXPECT_FALSE(driver.hasText("00:00"));
    EXPECT_TRUE(driver.get("_findfriend")->isEnabled());

    // The spacing is over and the button enabled, so the refusal that follows can come from the
    // day's limit alone.
    state.friendRequestsLeft = 0;
    driver.tap("_findfriend");
    settle();
    EXPECT_TRUE(driver.hasText("今日加好友次数已满"));
}

// The dealer record covers rooms 1 to 2, so room 99 finds none. The request must still carry the
// same character and account, taken from the arguments with which the card was opened.
TEST_F(DealerCard, WithoutADealerRecordTheFriendRequestGoesThroughThePlatform) {
    state.friendRequestsLeft = 3;
    // No dealer hosts this room, so only the platform user of the card is known.
    clientState().roomInfo().roomID = 99;
    const Proto::stRoleMainData* role = state.GetOtherRoleData(kDealer);
    // The card is opened directly, since the desk's own way to it goes through the dealer of the
    // room.
    CMainChargeInfoLayer::ShowMainUserInfoLayer(
        engine::runningScene(), CVornGenerate::sharedVornGenerate()->GetVornUserData("host1"), *role, kDealer);
    settle();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    // Opening the card may have sent messages of its own; what is taken after the tap belongs to
    // the request.
    loginServer.takeMessages();
    driver.tap("_findfriend");
    settle();
    EXPECT_THAT(loginServer.takeMessages(), Contains(Wire(2, 80, 59).u32(6, kDealer).text(10, "host1")));
    EXPECT_EQ(state.friendRequestsLeft, 2) << "the platform's request counts against the day";
    EXPECT_TRUE(driver.hasText("02:00"));
}

// The items lack needexp, so there is no span against which progress could be measured. The first
// star must keep star_an.png, the unlit picture.
TEST_F(DealerCard, AMasterLevelWithoutItsSpanLightsNoStar) {
    postEvent(Event::TableMasterLevelsDownloaded,
              R"(<Root><level><item lv="0" star="1"/><item lv="1" star="1"/></level></Root>)");
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    EXPECT_EQ(driver.get("_star1")->pictureName(), "star_an.png");
}

TEST_F(DealerCard, HerMasterLevelShowsItsPicturesAndStars) {
    // Level 0 uses up 100 of the 250 points, which leaves 150 for level 1. Of its 200 that is 150
    // / 200 * 5 = 3.75 stars, and the fraction is dropped: the third star is lit, the fourth is
    // not.
    CVornGenerate::sharedVornGenerate()->GetVornUserData("host1")->webScore = 250;
    postEvent(
        Event::TableMasterLevelsDownloaded,
        R"(<Root><level><item lv="0" needexp="100" star="1"/><item lv="1" needexp="200" star="1"/></level></Root>)");
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    EXPECT_EQ(driver.text("_labelLV"), "1");
    EXPECT_EQ(driver.get("dsfLvbg")->pictureName(), "Lv1_image.png");
    EXPECT_EQ(driver.get("dsfLvImageBg")->pictureName(), "DZ_Lv1Bg.png");
    // 150 of the level's 200: three stars of five.
    for (const auto& [star, picture] : {std::pair("_star3", "star_light.png"), std::pair("_star4", "star_an.png")})
        EXPECT_EQ(driver.get(star)->pictureName(), picture) << star;
}

// The card stays open throughout; each message or event has to change it in place.
TEST_F(DealerCard, HerNobleFrameAndCoinRingFollowTheirMessagesAndTheFiguresRedraw) {
    state.pushVipData(R"(<Root><vipLV lv="0" endScore="10" endChip="100"/>
        <vipLV lv="1" starScore="10" endScore="20" starChip="100" endChip="200"/></Root>)");
    // Ten minutes ahead of the server's time, so the merchant's status has not run out when the
    // card opens.
    state.coinMerchantExpiry = static_cast<std::uint32_t>(state.getServerTime() + 600);
    tapDealer();
    const auto* card = driver.findKind<CMainChargeInfoLayer>();
    ASSERT_TRUE(card);
    EXPECT_FALSE(driver.find("vipHdFmFangNode"));
    EXPECT_FALSE(driver.find("headframe")) << "the coin merchant's ring takes the frame's place";
    EXPECT_TRUE(driver.hasPicture("Images/commons/coinBussiness_circle.png"));
    // The driver finds no hidden nodes, but a search from the card does: the frame is still there
    // with its picture, merely out of sight.
    EXPECT_EQ(card->find("headframe")->pictureName(), "rolerinfo_touxiangkuang_gril.png");

    // 150 lies in the range of level 1, from 100 to 200, so the noble frame and its button appear.
    fromLogin(Wire(2, 58, 26).u64(14, 150).u32(22, kDealer));
    EXPECT_TRUE(driver.find("vipHdFmFangNode"));
    EXPECT_TRUE(driver.find("nobleBtn"));

    // 50 falls below the 100 where level 1 starts, so both have to go again.
    fromLogin(Wire(2, 58, 26).u64(14, 50).u32(22, kDealer));
    EXPECT_FALSE(driver.find("vipHdFmFangNode"));
    EXPECT_FALSE(driver.find("nobleBtn"));

    // The stored role is const, so a copy is changed and pushed back; the event then makes the
    // open card read it again.
    Proto::stRoleMainData richer = *state.GetOtherRoleData(kDealer);
    richer.chips = 9'900'000;
    state.PushOtherRoleData(richer);
    postEvent(Event::ChipsRefreshed);
    EXPECT_EQ(driver.text("_chipNum"), Utilities::GetMoneyString(9'900'000, 4));
    saveScreen("dealer_card_frames");
}

// The second round also shows that the card can be opened again after it has been closed.
TEST_F(DealerCard, ShrinksAwayOnItsCloseButtonAndTheBackKeyButNotOnATouchBesideIt) {
    for (const bool byBackKey : {false, true}) {
        tapDealer();
        // The reference keeps the card alive after it leaves the scene, so that its parent can
        // still be asked for at the end.
        const engine::Ref<CMainChargeInfoLayer> card = driver.findKind<CMainChargeInfoLayer>();
        ASSERT_TRUE(card);
        driver.touch({4, 4});
        settle();
        EXPECT_TRUE(card->parent() && !card->isClosing()) << "a touch beside the card leaves it open";
        if (byBackKey) {
            driver.back();
        } else {
            driver.tap("CloseBtn");
        }
        EXPECT_TRUE(card->parent() && card->isClosing()) << "it shrinks away first, back key: " << byBackKey;
        driver.step(1);
        EXPECT_FALSE(card->parent());
    }
}

class DealerCardAtWidth : public DealerCard, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The width has to be set before the base opens the desk, so that the desk is laid out in
        // it.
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
    const auto nodes = driver.tree();
    // The gift strip is picked out of the whole tree by its type and tag.
    const auto gifts = std::ranges::find_if(nodes, [](const auto& node) {
        const auto* table = dynamic_cast<const engine::TableView*>(node.get());
        return table && table->tag() == 3;
    });
    // Stops the test here if there is no such table, since the iterator is dereferenced next.
    ASSERT_NE(gifts, nodes.end());
    const engine::Rect strip = (*gifts)->worldBox();
    EXPECT_LE(strip.x + strip.width, box.x + box.width) << "the gift strip ends inside the card";
    // The width is part of the name, so the two runs do not overwrite each other's pictures.
    saveScreen(fmt::format("dealer_card_{}", GetParam()));
    driver.tap("playerDay");
    driver.tap("playerMonth");
    driver.step(0.2);
    EXPECT_TRUE(static_cast<const engine::Button*>(driver.get("playerMonth"))->isSelected());
    saveScreen(fmt::format("dealer_card_players_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, DealerCardAtWidth, testing::Values(960, 1400));

// Amounts count in units of ten thousand: 100 of them make one million and 10,000 make a hundred
// million. Digits below the leading unit are cut off, not rounded, so 999 reads as nine million
// and 9999 as ninety million.
TEST_F(DealerCard, GiftAmountsReadInTheirUnits) {
    const std::pair<std::uint32_t, const char*> cases[] = {{99, "+99万"},    {100, "+1百万"},  {999, "+9百万"},
                                                           {1000, "+1千万"}, {9999, "+9千万"}, {10000, "+1亿"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CMainChargeInfoLayer::giftText(amount), text) << amount;
}

}  // namespace
