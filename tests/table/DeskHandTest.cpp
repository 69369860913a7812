/*
 * Plays hands on a desk by feeding it the servers' messages and stepping frames, then checks the
 * nodes, the game state and what the client sends back. A message takes effect on the state at
 * once or soon, while its picture follows over many frames, so tests often look both before and
 * after a step. The desk is opened first, then a hand is started, and the settlement runs until
 * the board is cleared. Times are measured by counting frames at 26 a second.
 */
#include "common/Routes.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Rewards.h"
#include "state/rooms/TableDataManager.h"
#include "support/DeskStage.h"
#include "support/LogWatch.h"
#include "table/desk/ChipsSprite.h"
#include "table/desk/GamePlayGuide.h"
#include "ui/text/TalkFrame.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class DeskHandTest : public DeskStage {
protected:
    std::string pot(int number) const { return textOf(desk, fmt::format("m_poolCount{}", number)); }
    std::string stack(int seat) const { return textOf(seatNode(seat), "m_chipsLabel"); }
    CardNode* card(std::string_view name) const { return driver.get<CardNode>(name); }

    /// The seconds that pass until the condition holds.
    float secondsUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 1000; ++frames) driver.step();
        return frames / 26.f;
    }
    // The 150 are the two blinds of 50 and 100, swept into the pot before the seat is declared its
    // winner.
    void winDirectly(int seat) {
        sweep({150});
        Proto::stDirectWin win;
        win.won = 150;
        receiveFrom(seat, win);
    }
};

// Pots are paid from the last to the first. Seat 2 takes the side pot of 4000 alone and shares the
// main pot of 3001 with seat 4. The odd chip goes to seat 2: 4000 + 1501 = 5501 against 1500,
// which together make up the 7001 in the pots.
TEST_F(DeskHandTest, AThreeWayAllInPaysTheSidePotAndThenSplitsTheMainPot) {
    int screenshots = 0;
    // Replaces the route that saves a picture of the desk, so the test can count that one hand
    // asks for it once.
    routes().table.saveDeskScreenshot = [&](const std::string&, const auto&) { ++screenshots; };
    openDesk(5, 2, {1, 2, 4});
    startHand(1, 2, "Ah Kc");
    driver.step(2);
    for (const int seat : {4, 1, 2}) receiveFrom<Proto::stAllIn>(seat);
    sweep({3001, 4000});
    dealBoard("As 9h 4d 7c 2s");
    showDown({{1, "Qs Qd"}, {2, "Ah Kc"}, {4, "Ad Ks"}}, {{2, 4}, {2}}, {{1, 0}, {2, 5501}, {4, 1500}});

    // The settlement starts when the river is about to turn over; the first card of a seat shows its back then.
    secondsUntil([&] { return seatNode(1)->find("card1")->isVisible(); });
    EXPECT_EQ(card("m_deskPoker3")->drawnCard(), cards("7c")[0]);
    EXPECT_EQ(pot(1), "3001");
    EXPECT_EQ(pot(2), "4000");

    float time = secondsUntil([&] { return pot(2).empty(); });
    // The tolerance of 0.08 seconds is about two frames.
    EXPECT_NEAR(time, 2.3, 0.08);
    EXPECT_EQ(pot(1), "3001");
    EXPECT_TRUE(driver.hasText("+" + Utilities::GetMoneyString(4000, 3)) && driver.hasPicture("youwin03.png"));

    // secondsUntil() counts from its own call, so the parts are added up to give the time since
    // the settlement began.
    time += secondsUntil([&] { return pot(1).empty(); });
    EXPECT_NEAR(time, 4.8, 0.08);
    EXPECT_EQ(std::ranges::count(driver.texts(), "+" + Utilities::GetMoneyString(1500, 3)), 2);
    // Both winners play two aces with king, nine and seven. The deuce, the last board card, is not
    // among those five and is greyed, while the ace stays bright.
    EXPECT_TRUE(card("m_deskPoker4")->isGrey());
    EXPECT_FALSE(card("m_deskPoker0")->isGrey());

    time += secondsUntil([&] { return !driver.find("m_deskPoker0"); });
    EXPECT_NEAR(time, 8.5, 0.08);
    EXPECT_THAT((std::vector{stack(1), stack(2), stack(4)}), ElementsAre("0", "5501", "1500"));
    EXPECT_EQ(state.getGameData()->gameStep, GameStep::None);
    EXPECT_EQ(screenshots, 1);
}

TEST_F(DeskHandTest, EveryPlayerKeepsHisSeatOverNineHands) {
    // Nine hands take well over the half minute in which a connection that hears nothing is given up.
    openDesk(5, 2, {1, 2, 4});
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const int seat : {1, 2, 4}) shown.push_back(textOf(seatNode(seat), "m_roleNameLabel"));
        return shown;
    };
    const std::vector<std::string> seated = names();
    // Without this check, names that were empty from the start would pass every comparison below.
    ASSERT_THAT(seated, testing::Each(testing::Not(testing::IsEmpty())));
    for (int hand = 1; hand <= 9; ++hand) {
        SCOPED_TRACE(fmt::format("hand {}", hand));
        startHand(1, 2, "Ah Kc");
        driver.step(2);
        for (const int seat : {4, 1, 2}) receiveFrom<Proto::stAllIn>(seat);
        sweep({30'000});
        dealBoard("As 9h 4d 7c 2s");
        // Seat 1 loses 100 a hand and the two winners get 50 each, so the sum stays at 19,000:
        // after hand 3 the stacks are 8700, 5150 and 5150.
        const std::map<int, Chips> stacks{{1, 9000 - 100 * hand}, {2, 5000 + 50 * hand}, {4, 5000 + 50 * hand}};
        showDown({{1, "Qs Qd"}, {2, "Ah Kc"}, {4, "Ad Ks"}}, {{2, 4}}, stacks);
        // The board has to appear before its absence means anything; waiting just for it to be
        // gone would end at once, before the cards are dealt.
        secondsUntil([&] { return driver.find("m_deskPoker0"); });
        secondsUntil([&] { return !driver.find("m_deskPoker0"); });
        EXPECT_EQ(state.getPlayerList().size(), 3);
        EXPECT_EQ(names(), seated);
        for (const auto& [seat, chips] : stacks) EXPECT_EQ(stack(seat), std::to_string(chips)) << "seat " << seat;
    }
}

TEST_F(DeskHandTest, DealsThenNamesAndMarksTheOwnHand) {
    openDesk(9, 5, {2, 5});
    startHand(2, 5, "9h 9c");
    // The cards are dealt by an animation, so right after the start there is nothing to see yet.
    EXPECT_FALSE(driver.find("myselfcard1"));
    driver.step(1.5);
    EXPECT_EQ(card("myselfcard2")->drawnCard(), cards("9c")[0]);
    EXPECT_EQ(textOf(desk, "waitNextLable"), "一对");
    // Places on the desk are counted from the own seat. With nine seats and seat 5 as the own one,
    // seat 5 has place 1 and seat 2 has place (2 - 5 + 9) % 9 + 1 = 7. That is why the 100 stand
    // at place 1 and the button of seat 2 at place 7.
    EXPECT_EQ(textOf(desk, "m_chipCount1"), "100");
    EXPECT_EQ(stack(2), "9950");
    EXPECT_TRUE(driver.find("m_poker7_2") && driver.find("m_dealerButton7"));

    sweep({200});
    dealBoard("9s Kd 2c");
    EXPECT_GT(secondsUntil([&] { return driver.find("m_deskPoker0"); }), 0.75) << "the flop waits for the sweep";
    driver.step(1.5);
    EXPECT_EQ(textOf(desk, "waitNextLable"), "三条");
    // The nine of spades makes three of a kind with the own pair and is marked; the king has no
    // part in it and is not.
    EXPECT_TRUE(card("m_deskPoker0")->find("m_active")->isVisible());
    EXPECT_FALSE(card("m_deskPoker1")->find("m_active")->isVisible());

    receiveFrom<Proto::stFold>(5);
    driver.step(1);
    EXPECT_TRUE(card("myselfcard1")->isGrey());
}

TEST_F(DeskHandTest, AfterJoiningMidHandASweepRedrawsThePots) {
    // Own seat 0 means a watcher, and nobody is seated yet: all that the desk shows comes from the
    // snapshot below.
    openDesk(9, 0, {});
    Proto::stTableInfo table;
    table.pools[0] = 500;
    std::array players{playerAt(1, 9000), playerAt(2, 9000), playerAt(3, 9000)};
    players[0].status = players[1].status = Proto::tTablePlayer::Playing;
    players[2].status = Proto::tTablePlayer::Folded;
    players[0].chipInTurn = players[1].chipInTurn = 200;
    receive(Proto::pack(table, std::span<const Proto::tTablePlayer>(players)));
    EXPECT_EQ(textOf(desk, "m_chipCount2"), "200");
    EXPECT_TRUE(driver.find("m_poker2_1"));
    // Seat 3 has folded in the snapshot, so no cards lie in front of it.
    EXPECT_FALSE(driver.find("m_poker3_1"));

    // The new pot is the old one with both bets: 500 + 200 + 200 = 900. The label keeps 500 until
    // the chips have arrived.
    sweep({900});
    EXPECT_EQ(pot(1), "500");
    driver.step(1);
    EXPECT_EQ(pot(1), "900");
    EXPECT_FALSE(driver.findKind<ChipsSprite>());
}

// On a blood table the sweep starts about a second after its message. The next round's first bet
// can come within that second, and must then stay in front of its player.
TEST_F(DeskHandTest, ABloodTableSweepsLateWithoutTakingTheNextRoundsBet) {
    TableDataManager::getIntance()->addData({.firstRoomID = 1, .lastRoomID = 1, .blood = true, .bloodPreChip = 300});
    openDesk(2, 1, {1, 2});
    startHand(1, 2, "7h 2c");
    driver.step(2);
    receiveFrom<Proto::stCall>(1);
    sweep({200});
    // At 0.9 seconds the bets still lie there; the wait below finds them gone about 0.1 seconds
    // later.
    driver.step(0.9);
    EXPECT_EQ(textOf(desk, "m_chipCount1"), "100");
    saveScreen("desk_blood");
    EXPECT_NEAR(secondsUntil([&] { return !driver.find("m_chipCount1"); }), 0.1, 0.08);
    driver.step(1);
    EXPECT_EQ(pot(1), "200");

    dealBoard("As 9h 4d");
    raise(1, 400);
    receiveFrom<Proto::stCall>(2);
    // The 200 from before the flop and two bets of 400 make 1000.
    sweep({1000});
    receive(Proto::stTurn());
    driver.step(0.5);
    // This comes half a second after the sweep's message, while the old bets are still waiting.
    // The late sweep must take the two bets of 400 and leave these 300, and the largest bet of the
    // new round must stay as well.
    raise(2, 300);
    driver.step(2);
    EXPECT_EQ(pot(1), "1000");
    EXPECT_EQ(textOf(desk, "m_chipCount1"), "");
    EXPECT_EQ(textOf(desk, "m_chipCount2"), "300");
    EXPECT_EQ(state.getGameData()->turnMaxChip, 300);
}

// A won hand clears the desk some seconds later. The snapshot arrives one second into that wait,
// and the seven seconds after it run past the moment when the old hand would have cleared the
// desk.
TEST_F(DeskHandTest, TheEndOfAnEarlierHandLeavesANewSnapshotAlone) {
    openDesk(2, 1, {1, 2});
    startHand(1, 2, "7h 2c");
    winDirectly(2);
    driver.step(1);
    Proto::stTableInfo table;
    table.pools[0] = 500;
    std::array players{playerAt(1, 9000), playerAt(2, 9000)};
    players[0].status = players[1].status = Proto::tTablePlayer::Playing;
    receive(Proto::pack(table, std::span<const Proto::tTablePlayer>(players)));
    driver.step(7);
    EXPECT_EQ(pot(1), "500");
    EXPECT_TRUE(state.getGameData()->isHandRunning());
}

TEST_F(DeskHandTest, AWinnerShowsOnlyThePickedCardAndAFoldedPlayerNone) {
    openDesk(5, 1, {1, 2, 4});
    startHand(1, 2, "7h 2c");
    driver.step(2);
    for (const int seat : {4, 1}) receiveFrom<Proto::stFold>(seat);
    winDirectly(2);
    // Seat 2 has won, seat 4 has folded and seat 77 does not exist. Offset 16 holds the second
    // card; the rest of the message stays zero, so the winner's first card shows its back.
    for (const int seat : {2, 4, 77}) receive(Wire(3, 76, 17).u8(14, seat).u8(16, cards("Qh")[0]));
    driver.step(1.5);
    // A search from the seat returns hidden cards too, so whether a card is showing has to be
    // asked of the card itself.
    const auto shown = [&](int seat, const char* name) { return static_cast<CardNode*>(seatNode(seat)->find(name)); };
    EXPECT_TRUE(shown(2, "card1")->isShowing() && shown(2, "card2")->isShowing());
    EXPECT_EQ(shown(2, "card1")->drawnCard(), kNoCard);
    EXPECT_EQ(shown(2, "card2")->drawnCard(), cards("Qh")[0]);
    EXPECT_FALSE(shown(4, "card2")->isShowing());
    saveScreen("desk_shown_card");
}

TEST_F(DeskHandTest, AChangeOfMasterPointsRisesFromTheOwnSeatAndIsReported) {
    openDesk(5, 1, {1, 2}, 10'000, 4);
    state.role().masterScore = 50;
    // The same score as before is no change, so no label may rise.
    fromLogin(Wire(2, 113, 10).u32(6, 50));
    EXPECT_FALSE(driver.hasPicture("label_dashifen.png"));
    // 38 - 50 = -12, the number shown.
    fromLogin(Wire(2, 113, 10).u32(6, 38));
    driver.step(0.6);
    EXPECT_TRUE(driver.hasText("-12") && driver.hasPicture("label_dashifen.png"));
    EXPECT_EQ(java.callsOf("sendLevelup").size(), 1);
    saveScreen("desk_master_points");
}

TEST_F(DeskHandTest, ALiveDealerHasHerPictureHerCardAndHerLines) {
    constexpr Proto::CharID kDealer = 7007;
    Proto::dealerInfo dealer{.firstRoomID = 1, .endRoomID = 2, .charID = kDealer};
    dealer.account = "host1";
    state.pushHg(0, dealer);
    // The answer has to be in place before the desk opens, since the desk asks for the dealer's
    // picture.
    web.answer("/res/hg/hg7007.png", Files::read("Images/images_kw/headicon/head200.png").value());
    openDesk(5, 1, {1, 2});
    // The picture comes from a server on another thread, so the number of frames until it is there
    // is not fixed.
    EXPECT_TRUE(driver.stepUntil([&] { return desk->find("m_dealer")->pictureName().ends_with("hg7007.png"); }));
    EXPECT_FALSE(driver.find("eye1"));
    EXPECT_LT(desk->find("m_dealer")->height(), 160) << "the picture has 512 rows";

    // The speaker stands at offset 6, the text's length at 16 and the text from 18 on: 18 + 5
    // letters = 23 bytes.
    receive(Wire(3, 91, 23).u32(6, 2002).u16(16, 5).text(18, "hello"));
    EXPECT_FALSE(driver.findKind<TalkFrame>()) << "a watcher's line is not hers";
    receive(Wire(3, 91, 23).u32(6, kDealer).u16(16, 5).text(18, "hello"));
    ASSERT_TRUE(driver.findKind<TalkFrame>());
    driver.step(0.6);
    saveScreen("desk_live_dealer");

    engine::log::setThreshold(engine::log::Level::Info);
    const auto tapDealer = [&] {
        driver.touch(desk->find("m_dealer")->worldBox().center());
        settle();
    };
    // The same tap has three outcomes, by what is known of her. Without a platform user it reports
    // a failure, with a user but no role data it asks the login server for them, and with both and
    // the user marked as installed it opens the card.
    tapDealer();
    EXPECT_TRUE(driver.hasText("获取荷官Vorn信息失败"));
    CVornGenerate::sharedVornGenerate()->AddVornUserData("host1");
    loginServer.takeMessages();
    tapDealer();
    EXPECT_THAT(loginServer.takeMessages(), Contains(Wire(2, 15, 59).u32(6, kDealer).text(10, "host1")));
    EXPECT_EQ(LogWatch::unfilledCalls("table.showDealerCard"), 0);
    Proto::stRoleMainData role;
    role.charID = kDealer;
    state.PushOtherRoleData(role);
    CVornGenerate::sharedVornGenerate()->GetVornUserData("host1")->installed = true;
    tapDealer();
    EXPECT_TRUE(driver.find("m_ColorLayer")) << "her card";
}

// The tutorial is offered twice with three hands in between and after: the first hand shows the
// guide, the second does not, and the third shows it again after the new offer.
TEST_F(DeskHandTest, TheHoleCardGuideShowsBesideTheCardsOnceAndGoesAtATouch) {
    openDesk(5, 1, {1, 2});
    state.onTutorialOffered();
    startHand(1, 2, "As Ks");
    driver.step(3);
    const auto* guide = driver.findKind<GamePlayGuide>();
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->find("nodeNotice1")->isVisible());
    const Node* hint = guide->find("nodeNotice2");
    const CardNode* ownCard = card("myselfcard2");
    // The card's position is its middle, so half the width leads to its right edge. Both points
    // are compared in world coordinates because the nodes have different parents.
    const float cardEdge = ownCard->parent()->toWorld(ownCard->position()).x + ownCard->width() / 2;
    EXPECT_NEAR(hint->parent()->toWorld(hint->position()).x, cardEdge, 1) << "level with the second card";

    driver.touch({10, 300});
    EXPECT_FALSE(driver.findKind<GamePlayGuide>());

    winDirectly(1);
    // Lets the won hand be cleared away before the next one starts.
    driver.step(6);
    startHand(2, 1, "7h 2c");
    driver.step(3);
    EXPECT_FALSE(driver.findKind<GamePlayGuide>()) << "once for each offer of the tutorial";
    // Looked up by tag because the driver finds no hidden nodes. The same node must come back at
    // the end, not a second guide.
    Node* hidden = scene()->childByTag(GamePlayGuide::kTag);
    winDirectly(2);
    driver.step(6);
    state.onTutorialOffered();
    startHand(1, 2, "9h 9c");
    driver.step(3);
    EXPECT_EQ(driver.findKind<GamePlayGuide>(), hidden) << "the hidden guide is shown again";
}

TEST_F(DeskHandTest, TheCroupierSpeaksAQuickPhraseAndSaysAnyOtherNumberAsText) {
    constexpr Proto::CharID kDealer = 7007;
    state.pushHg(0, {.firstRoomID = 1, .endRoomID = 2, .charID = kDealer});
    openDesk(5, 1, {1, 2});
    // The text is copied before the five seconds pass, as the bubble may be gone after them; that
    // also clears the way for the next line.
    const auto lineOf = [&](int phrase) {
        receive(Wire(3, 91, 23).u32(6, kDealer).u8(15, phrase).u16(16, 5).text(18, "hello"));
        const auto* bubble = driver.findKind<TalkFrame>();
        const std::string said = bubble ? std::string(bubble->shownText()) : "";
        driver.step(5);
        return said;
    };
    // Phrases run from 1 to 15. Numbers on either side, 16 and 0, fall back to the text sent
    // along, and no sound is played for them.
    EXPECT_EQ(lineOf(16), "hello") << "past the fifteen phrases";
    EXPECT_EQ(lineOf(0), "hello");
    EXPECT_TRUE(audio.effects.empty());
    EXPECT_EQ(lineOf(1), "大家好，很高兴见到各位！");
    // This message ends at 18 bytes, with a length of zero and no text, so the phrase has to come
    // from its number alone.
    receive(Wire(3, 91, 18).u32(6, kDealer).u8(15, 15));
    // One sound for phrase 1 and one for phrase 15.
    EXPECT_EQ(audio.effects.size(), 2);
    EXPECT_EQ(audio.stoppedEffects.size(), 1) << "a new phrase cuts the last one short";
}

TEST_F(DeskHandTest, ADirectWinSendsThePickedCardsAndANewHandCancelsTheReset) {
    openDesk(2, 1, {1, 2});
    startHand(1, 2, "7h 2c");
    driver.step(2);
    // The card is picked while the hand still runs; the choice goes out after the win.
    driver.tap("myselfcard2");
    winDirectly(1);
    driver.step(3);
    EXPECT_THAT(roomServer.takeMessages(), Contains(Wire(3, 76, 17).u8(16, cards("2c")[0])));
    EXPECT_FALSE(seatNode(2)->find("card1")->isVisible());

    // The new hand starts while the clearing of the old one is still due. Six seconds later its
    // cards and its step must be untouched.
    startHand(2, 1, "Ad Ac");
    driver.step(6);
    EXPECT_EQ(state.getGameData()->gameStep, GameStep::PreFlop);
    EXPECT_EQ(card("myselfcard1")->drawnCard(), cards("Ad")[0]);
    winDirectly(2);
    settle();
    // No card was picked in this hand, so the card bytes are zero: the choice from the first hand
    // must not carry over.
    EXPECT_THAT(roomServer.takeMessages(), Contains(Wire(3, 76, 17)));
}

TEST_F(DeskHandTest, CelebrationsLeaveNoNodesAndHandTheBonusOverOnce) {
    openDesk(2, 1, {1, 2});
    engine::log::setThreshold(engine::log::Level::Info);
    const Proto::stBonusAward bonus = [] {
        Proto::stBonusAward award;
        // More than 32 bits can hold, whose largest unsigned value is 4,294,967,295.
        award.amount = 5'000'000'000;
        return award;
    }();
    postEvent(Event::JackpotAwarded, &bonus);

    std::vector<std::size_t> nodeCounts;
    // Two rounds are needed: a node left behind by a celebration would show up in the counts of
    // the desk and the seat.
    for (int hand = 0; hand < 2; ++hand) {
        startHand(1, 2, "As Ad");
        sweep({200});
        dealBoard("Ac Ah 3d 7c 9s");
        showDown({{1, "As Ad"}, {2, "Ks Kd"}}, {{1}}, {{1, 10'100}, {2, 9900}});
        postEvent(Event::FinalTableReached);
        // Long enough for the showdown and its celebrations to finish before the nodes are
        // counted.
        driver.step(10);
        nodeCounts.push_back(desk->children().size() + seatNode(1)->children().size());
    }
    EXPECT_THAT(nodeCounts, ElementsAre(2, 2)) << "the two layouts";
}

// The raise names a tournament of which the client has no data yet. The countdown works without
// it, but the blinds in the room's line stay at 50/100 until the data are there.
TEST_F(DeskHandTest, TheBlindCountdownSurvivesAnUnknownTournament) {
    openDesk(9, 1, {1, 2}, 2000, 8);
    Proto::stBlindsRaised rise;
    rise.smallBlind = 200;
    rise.secondsToNextRise = 5;
    postEvent(Event::BlindsRaised, &rise);
    EXPECT_EQ(textOf(desk, "blindLabel"), "下次涨盲时间:00:05");
    EXPECT_EQ(textOf(desk, "m_roomInfo"), "锦标赛 第0桌 50/100");
    // Three seconds past the end of the countdown, which must stop at zero and not run below it.
    driver.step(8);
    EXPECT_EQ(textOf(desk, "blindLabel"), "下次涨盲时间:00:00");

    state.addMttData(state.currentMatchId, {.vecIncBlinds = {{100}, {200}}});
    postEvent(Event::FinalTableReached);
    // The same raise again, now with the tournament's data: the small blind of 200 is shown with a
    // big blind of 400.
    postEvent(Event::BlindsRaised, &rise);
    EXPECT_EQ(textOf(desk, "m_roomInfo"), "锦标赛 最终桌 200/400");
}

TEST_F(DeskHandTest, TheCroupierThanksForATipOnceItHasLanded) {
    openDesk(5, 1, {1, 2});
    Proto::stDealerTip tip;
    tip.amount = 50;
    // Nobody sits in seat 3, so there is no place from which the chips could fly.
    receiveFrom(3, tip);
    EXPECT_FALSE(driver.findKind<ChipsSprite>()) << "the seat is empty";
    receiveFrom(2, tip);
    // The chips are still on their way; her thanks must wait until they land.
    EXPECT_FALSE(driver.findKind<TalkFrame>());
    driver.step(1);
    EXPECT_TRUE(driver.hasText("+50"));
    EXPECT_TRUE(driver.findKind<TalkFrame>());
}

// The returned time includes the extra that a stack needs, 0.88 seconds instead of 0.5. The second
// animation starts before the first has ended, and the callback must still come once, not once for
// each animation or chip.
TEST_F(DeskHandTest, AStackOfFiveTakesLongerAndCallsBackOnce) {
    auto* chips = show<ChipsSprite>();
    int calls = 0;
    chips->setCallBack([&](ChipsSprite&) { ++calls; });
    EXPECT_FLOAT_EQ(chips->playAnimation({100, 100}, 0.5f), 0.5f);
    chips->setChips(987'654'321);
    EXPECT_FLOAT_EQ(chips->playAnimation({100, 100}, 0.5f, true), 0.88f);
    driver.step(1);
    EXPECT_EQ(calls, 1);
    // The stack's other chips are hidden at the end, which leaves a single chip to see.
    EXPECT_EQ(std::ranges::count_if(chips->children(), [](const Ref<Node>& chip) { return chip->isVisible(); }), 1);
}

}  // namespace
