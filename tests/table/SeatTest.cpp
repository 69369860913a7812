/*
 * Drives the seats of a desk with server messages, posted events, taps and direct calls, then
 * checks what the seat nodes show and what is played or sent. openDesk builds the table with its
 * size, the own seat (0 for a spectator) and the taken seats, so state that a seat reads while it
 * is built is set before it. Players who are seated that way have the id 2000 plus their seat,
 * apart from the own one. seatNode looks a node up by seat number, while getPlayerStatusNode takes
 * a position on the screen; the two part ways once the table turns.
 */
#include "common/Routes.h"
#include "engine/core/Log.h"
#include "state/props/PropManager.h"
#include "state/rooms/TableDataManager.h"
#include "support/AllocationCount.h"
#include "support/DeskStage.h"
#include "support/LogWatch.h"
#include "table/buyin/CCarryChipDialog.h"
#include "table/seat/SeatTaps.h"
#include "ui/text/TalkFrame.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SeatTest : public DeskStage {
protected:
    // The name has to exist in the seat even while it is hidden, since the result of find is used
    // unchecked.
    bool shows(int seat, std::string_view name) const { return seatNode(seat)->find(name)->isShowing(); }
    void tapSit(int seat) { driver.tap(seatNode(seat)->find("onSit")); }
};

TEST_F(SeatTest, SittingDownTurnsTheOwnSeatToTheBottomAndStandingUpKeepsThat) {
    openDesk(6, 0, {1});
    // Position 1 is the bottom place. Its node stays put when the table turns and is given another
    // seat.
    const Point bottom = desk->getPlayerStatusNode(1)->position();
    sit(6, true);
    driver.step(1.5);
    EXPECT_EQ(desk->getPlayerStatusNode(1)->getSeat(), 6);
    EXPECT_EQ(desk->getPlayerStatusNode(1)->position(), bottom);
    EXPECT_EQ(desk->getPlayerStatusNode(5)->getSeat(), 1);
    // There are nodes for nine seats whatever the table's size; those beyond the sixth stay
    // hidden.
    for (int seat = 1; seat <= 9; ++seat) EXPECT_EQ(seatNode(seat)->isVisible(), seat <= 6) << seat;
    EXPECT_FALSE(driver.find("onSit"));

    Proto::stUserStandUp standUp;
    standUp.charID = kOwnId;
    receiveFrom(6, standUp);
    // Standing up frees the seat but does not turn the table back: seat 6 is still at the bottom.
    EXPECT_EQ(desk->getSeatAtPos(1), 6);
    EXPECT_TRUE(shows(6, "onSit") && shows(2, "onSit"));
    // 0 stands for no position, and asking for the node at 0 gives null, so a caller must test for
    // it.
    EXPECT_EQ(desk->getPosForSeat(10), 0);
    EXPECT_EQ(desk->getPlayerStatusNode(0), nullptr);
}

TEST_F(SeatTest, TheRingFollowsItsPlayerWhenTheTableTurnsBack) {
    openDesk(5, 3, {2, 3, 4});
    Proto::stUserStandUp standUp;
    standUp.charID = kOwnId;
    receiveFrom(3, standUp);
    startHand(2, 4, "");
    receiveFrom<Proto::stNextAction>(4);
    // Sitting in seat 1 turns the table while seat 4 is on turn. The nodes change seats, so the
    // ring has to move to the node that now holds seat 4.
    sit(1, true);
    for (int seat = 1; seat <= 5; ++seat) EXPECT_EQ(shows(seat, "timerRing"), seat == 4) << seat;
}

TEST_F(SeatTest, AVipFrameGoesByLevelAndYieldsToTheDragon) {
    // The chip ranges decide the level here: 150 falls in 100 to 200 and gives level 1, 250 level
    // 2, 350 level 3, and 50 stays at level 0.
    state.pushVipData(R"(<Root><vipLV lv="0" endScore="10" endChip="100"/>
        <vipLV lv="1" starScore="10" endScore="20" starChip="100" endChip="200"/>
        <vipLV lv="2" starScore="20" endScore="30" starChip="200" endChip="300"/>
        <vipLV lv="3" starScore="30" endScore="40" starChip="300" endChip="400"/></Root>)");
    PropManager::getIntance()->setDragonHeadID(2005);
    openDesk(9, 1, {1, 2, 3, 4, 5, 6});
    fromLogin(Wire(2, 57, 38).u64(30, 350));
    for (const auto& [seat, gold] : {std::pair{2, 150}, {3, 250}, {4, 350}, {5, 350}, {6, 50}}) {
        fromLogin(Wire(2, 58, 26).u64(14, gold).u32(22, 2000 + seat));
    }
    // Seats 1 to 4 have a level above 0. Seat 5 has the chips for level 3 but holds the dragon, id
    // 2005, and seat 6 is at level 0, which has no frame.
    for (int seat = 1; seat <= 6; ++seat) EXPECT_EQ(shows(seat, "vipFrame"), seat <= 4) << seat;
    EXPECT_EQ(seatNode(3)->find("vipJinFrame1")->pictureName(), "baijin1.png");
    startHand(1, 2, "7h 2c");
    driver.step(3);
    receiveFrom<Proto::stNextAction>(1);
    driver.step(3);
    saveScreen("desk_vip_frames");
}

TEST_F(SeatTest, TheSitButtonAsksForTheBuyInThatTheRoomNeeds) {
    std::vector<int> buyIns;
    routes().table.showBuyIn = [&](int position) { buyIns.push_back(position); };
    openDesk(5, 0, {});
    state.role().chips = 4000;
    tapSit(3);
    tapSit(3);
    // The second tap on the same button asks for nothing more.
    EXPECT_THAT(buyIns, ElementsAre(3));

    // In an all-in room the tap skips the dialog and sends the seat request at once, with all the
    // player's chips: seat 4 at byte 14 and 20,000 from byte 15.
    TableDataManager::getIntance()->addData({.firstRoomID = 1, .lastRoomID = 1, .allIn = true});
    state.role().chips = 20'000;
    tapSit(4);
    settle();
    EXPECT_THAT(roomServer.takeMessages(), Contains(Wire(3, 16, 24).u8(14, 4).u64(15, 20'000).u8(23, 1)));

    // One chip below the 20,000 that was just enough, the tap is refused with a text.
    state.role().chips = 19'999;
    tapSit(4);
    EXPECT_TRUE(driver.hasText("所带金币不足！"));
}

TEST_F(SeatTest, WithoutADeskTheBuyInAsksForNoSeatButKeepsTheTopUpChoice) {
    openDesk(5, 0, {});
    state.role().chips = 20'000;
    // The dialog is opened for position 3 after the desk has gone, so there is no desk to turn the
    // position into a seat.
    desk->removeFromParent();
    driver.step();
    ASSERT_FALSE(DesktopLayer::current());
    CCarryChipDialog::showCarryChipLayer(scene(), 3);
    driver.step(0.5);
    driver.tap("onAutoCarry");
    driver.tap("buyIn");
    settle();
    EXPECT_THAT(roomServer.takeMessages(), IsEmpty()) << "seat 0 is no seat";
    // The choice is kept although no request went out.
    EXPECT_FALSE(state.autoTopUp);
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CCarryChipDialog>());
}

TEST_F(SeatTest, AHeadTapOpensTheProfileOfWhoeverSitsThereAndNothingOnceTheSeatIsLeft) {
    openDesk(5, 1, {1, 2});
    std::vector<std::string> opened;
    // All three routes write to one list, so a fall back to the plain or the own profile would
    // show up as well.
    routes().account.openSeatProfile = [&](std::string_view, std::uint32_t charId, std::string_view) {
        opened.push_back(fmt::format("seat {}", charId));
    };
    routes().account.openProfile = [&](std::string_view id) { opened.push_back(fmt::format("plain {}", id)); };
    routes().account.openOwnProfile = [&] { opened.push_back("own"); };
    seatTaps::onClickHead(2);
    Proto::stUserStandUp standUp;
    standUp.charID = 2002;
    receiveFrom(2, standUp);
    EXPECT_FALSE(shows(2, "onClickHead"));
    seatTaps::onClickHead(2);
    EXPECT_THAT(opened, ElementsAre("seat 2002")) << "nobody's profile for a seat without a player";
}

TEST_F(SeatTest, OnlyTheOwnRingWarnsAndTimesOut) {
    openDesk(2, 1, {1, 2});
    startHand(1, 2, "7h 2c");
    driver.step(4);
    // The opponent goes first. The timeout count is still 0 during the own turn that follows,
    // which shows that seat 2 ran out without raising the event.
    for (const int seat : {2, 1}) {
        fromLogin(Wire(2, 11, 10));  // A silent link would be given up.
        fromRoom(Wire(3, 111, 7));
        receiveFrom<Proto::stNextAction>(seat);
        audio.effects.clear();
        // The turn ends between 14.8 and 15.8 seconds. By then the own ring has played five
        // sounds, the opponent's none.
        driver.step(14.8);
        EXPECT_TRUE(shows(seat, "timerRing"));
        EXPECT_EQ(events.count(Event::OwnTurnTimedOut), 0);
        driver.step(1);
        EXPECT_FALSE(shows(seat, "timerRing"));
        EXPECT_EQ(audio.effects.size(), seat == 1 ? 5 : 0);
    }
    EXPECT_EQ(events.count(Event::OwnTurnTimedOut), 1);
    EXPECT_EQ(state.getActiveSeat(), 0);

    // Between the plain colours the ring blends and cuts fractions: at 0.525 red is halfway from
    // 42 to 255, 148.5, so 148; at 0.775 green is halfway from 255 to 0, 127.5, so 127.
    const std::pair<double, Color> kColors[] = {
        {0.5, {42, 255, 0}}, {0.525, {148, 255, 0}}, {0.7, {255, 255, 0}}, {0.775, {255, 127, 0}}, {0.9, {255, 0, 0}}};
    for (const auto& [share, color] : kColors) EXPECT_EQ(TurnRing::getTimerCurrentColor(share), color) << share;
}

// The ring and the glow behind it pass from seat to seat with every turn, and a turn may end while its glow still
// grows. Once each seat has had a turn, one makes nothing, and the glow still ends whole or hidden. (The own turn
// also shakes the phone, which is a call to the platform.)
TEST_F(SeatTest, AnOpponentsTurnPassesWithoutAllocating) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    openDesk(5, 1, {1, 2, 3, 4});
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Director::shared().update(Director::shared().frameInterval());
            Director::shared().draw();
        }
    };
    // The first round lets each seat make what it keeps for later turns; only the second is
    // counted.
    for (const bool counted : {false, true}) {
        for (const int seat : {2, 3, 4}) {
            PlayerStatusNode* node = seatNode(seat);
            const Node* glow = node->find("m_activeBack");
            // The checks below lie inside the counted span, so they too must not allocate when
            // they pass.
            const long before = countedNew::allocations;
            node->setActive(true, 12);
            frames(2);
            // Ends the turn after two frames, while the glow is still growing. The next turn must
            // still bring it to full opacity and a scale of 1, not leave it where it was cut off.
            node->setActive(false);
            frames(2);
            node->setActive(true, 12);
            frames(26);
            EXPECT_TRUE(glow->isVisible() && glow->opacity() == 255 && glow->scaleX() == 1) << seat;
            EXPECT_TRUE(shows(seat, "timerRing")) << seat;
            node->setActive(false);
            frames(26);
            EXPECT_FALSE(glow->isVisible()) << seat;
            if (counted) {
                EXPECT_EQ(countedNew::allocations - before, 0) << seat;
            }
        }
    }
}

// A VIP frame is told of one player at a time. The seats of the others have nothing to change, where cutting their
// names to their plates again would allocate.
TEST_F(SeatTest, AVipFrameOfOnePlayerLeavesTheOtherSeatsAlone) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    openDesk(9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Proto::stOtherVipHead stranger;
    // Nobody at the table has this id, so no seat has a reason to redraw. The event is posted once
    // before the count starts, to leave out what only a first one allocates.
    stranger.charID = 9999;
    stranger.buyGold = 150;
    postEvent(Event::VipHeadFrames, &stranger);
    const long before = countedNew::allocations;
    postEvent(Event::VipHeadFrames, &stranger);
    EXPECT_EQ(countedNew::allocations - before, 0);
}

TEST_F(SeatTest, AFoldOutlastsTheRoundAndACallDoesNot) {
    openDesk(5, 1, {1, 2, 4});
    startHand(1, 2, "7h 2c");
    receiveFrom<Proto::stFold>(2);
    receiveFrom<Proto::stCall>(4);
    EXPECT_TRUE(driver.hasPicture("chat_call_left.png"));
    // Gathering the bets ends the round: the call's bubble goes, the fold's stays.
    sweep({250});
    driver.step(1.2);
    EXPECT_FALSE(driver.hasPicture("chat_call_left.png"));
    EXPECT_TRUE(driver.hasPicture("chat_giveup_right.png"));
}

TEST_F(SeatTest, ANewPlayerInheritsNothingFromTheOneBefore) {
    openDesk(5, 1, {1, 2});
    Proto::stSeatChip told;
    told.chips = 777;
    postEvent(Event::SeatChipsInfo, &told);
    Proto::stLastMasterLevel master;
    master.charID = kOwnId;
    postEvent(Event::LastMasterLevel, &master);
    EXPECT_EQ(textOf(seatNode(1), "m_chipsLabel"), "777");
    // The master level fades the name label. That and the 777 chips are what the next player in
    // this seat could wrongly take over.
    EXPECT_LT(seatNode(1)->find("m_roleNameLabel")->opacity(), 255);

    Proto::stUserStandUp standUp;
    standUp.charID = kOwnId;
    receiveFrom(1, standUp);
    Proto::stUserSit newcomer;
    newcomer.charID = 3000;
    newcomer.chips = 4200;
    newcomer.sex = 1;
    receiveFrom(1, newcomer);
    EXPECT_EQ(textOf(seatNode(1), "m_chipsLabel"), "4200");
    EXPECT_EQ(seatNode(1)->find("m_roleNameLabel")->opacity(), 255);
    EXPECT_EQ(seatNode(1)->find("m_pictureSprite")->pictureName(), "photo_girl.png");
}

TEST_F(SeatTest, ExchangedItemsDressTheDeskAndTheBetterFrameWins) {
    openDesk(5, 1, {1});
    Proto::stUserSit owner;
    owner.charID = 3000;
    // The latest time the field can hold, so neither item has run out, whatever the clock says.
    owner.expiry.cardBack = owner.expiry.tableSkin = INT32_MAX;
    receiveFrom(2, owner);
    EXPECT_TRUE(driver.find("loveTable") && shows(2, "exchangeBorder"));
    EXPECT_EQ(desk->find("m_poker2_1")->pictureName(), "heartexchange_cardsmall.png");

    PropManager::getIntance()->setDragonHeadID(3000);
    // Setting the dragon's id does not redraw a seat, so the seat is told to. The master event
    // further down needs no such call.
    seatNode(2)->updatePlayerInfo();
    EXPECT_TRUE(shows(2, "drgon") && !shows(2, "exchangeBorder"));
    Proto::stLastMasterLevel master;
    // Of the three frames the master's beats the dragon's, which beats the exchanged one.
    master.charID = 3000;
    postEvent(Event::LastMasterLevel, &master);
    EXPECT_TRUE(shows(2, "rHeagBg") && !shows(2, "drgon"));

    receiveFrom<Proto::stUserStandUp>(2);
    EXPECT_FALSE(driver.find("loveTable"));
    // Counted over the whole test: the frame changes in between must not announce the card back
    // again.
    EXPECT_EQ(events.count(Event::ExchangedCardBackChanged), 2);
}

// The charm frame's glint is a layout's animation, which waits where the frame is hidden: at every seat of a player
// without it, and at the empty ones.
TEST_F(SeatTest, TheCharmFramesGlintMovesOnlyWhereTheFrameShows) {
    openDesk(5, 1, {1});
    Proto::stUserSit owner;
    owner.charID = 3000;
    owner.expiry.cardBack = INT32_MAX;
    receiveFrom(2, owner);
    ASSERT_TRUE(shows(2, "exchangeBorder") && !shows(1, "exchangeBorder") && !shows(3, "exchangeBorder"));
    const auto glints = [&] {
        std::vector<int> opacities;
        for (const int seat : {1, 2, 3}) opacities.push_back(seatNode(seat)->find("boarferpoint")->opacity());
        return opacities;
    };
    const std::vector<int> before = glints();
    driver.step(0.5);
    const std::vector<int> after = glints();
    // The indexes 0, 1 and 2 stand for seats 1, 2 and 3; only the middle one shows the frame.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
}

TEST_F(SeatTest, AChatLineShowsNoMoreThanArrived) {
    openDesk(5, 1, {1, 2});
    // The message claims 5000 bytes of text but ends at byte 23, so from byte 18 only five are
    // there, and just those may be shown.
    receive(Wire(3, 91, 23).u8(14, 2).u8(15, 16).u16(16, 5000).text(18, "hello"));
    ASSERT_TRUE(driver.findKind<TalkFrame>());
    EXPECT_EQ(driver.findKind<TalkFrame>()->shownText(), "hello");
    driver.step(5);

    audio.effects.clear();
    // The second sound stops the first, so two are started and one is stopped.
    for (int i = 0; i < 2; ++i) receive(Wire(3, 91, 18).u8(14, 2).u8(15, 1));
    EXPECT_EQ(audio.effects.size(), 2);
    EXPECT_EQ(audio.stoppedEffects.size(), 1);
}

TEST_F(SeatTest, AWinShowsOnlyWhatIsLeftAfterTheFee) {
    openDesk(5, 1, {1, 2});
    state.setSeatTax(1, 30);
    // A win of 30 less the fee of 30 leaves nothing, so no number rises; 31 leaves 1.
    seatNode(2)->playerVictory(30, false);
    EXPECT_FALSE(driver.hasText("+"));
    seatNode(2)->playerVictory(31, false);
    EXPECT_TRUE(driver.hasText("+1"));
    EXPECT_FALSE(shows(2, "m_winner"));
}

}  // namespace
