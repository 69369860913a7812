// Playing a hand with the action bar, the pre-actions and the raise panel.
#include "journeys/TableJourney.h"
#include "table/actions/AddChipsButton.h"
#include "table/actions/TurnActions.h"

namespace {

// Each test seats the player at a table whose opponents follow a script, presses the buttons of
// the action bar, and compares the bytes that the room server receives with a request built by the
// helpers here. The tests wait for the player's turn before they use the bar, while the pre-action
// boxes are ticked before the turn comes. The opponents' scripts decide what is owed when it does,
// and so which action a box or a time-out sends.
class TableActions : public TableJourney {
protected:
    static Bytes call() { return request(21, 19); }
    // The flag is 1 when the clock ran out and 0 when the player chose; check() has the same.
    static Bytes fold(std::uint8_t timedOut = 0) { return request(22, 16, {timedOut}); }
    static Bytes check(std::uint8_t timedOut = 0) { return request(23, 16, {timedOut}); }
    static Bytes raise(std::uint16_t amount) {
        // The amount goes low byte first: 1000 is 0x03E8, sent as E8, 03.
        return request(24, 23, {std::uint8_t(amount), std::uint8_t(amount >> 8)});
    }
    static Bytes allIn() { return request(25, 19); }

    void sitAndWaitForTurn(standin::TableSetup setup) {
        sitDown(std::move(setup));
        waitForButtons();
    }
    /// The player has the big blind, and the boxes show while seat 2 thinks.
    void sitInBigBlind(std::string second, std::string third = "") {
        auto setup = threeHanded(std::move(second), std::move(third));
        // With the button at seat 2 of three, seat 3 has the small blind and the player's seat 1
        // the big one. Seat 2 acts first, which leaves time to tick a box.
        setup.button = 2;
        sitDown(setup);
        waitFor("the boxes", [this] { return driver.find("onCheckFold"); });
    }
    void slideTo(float share) {
        const auto* slider = driver.get<engine::Slider>("m_pSlider");
        // Grabs the thumb where it is and drops it at a share of the width; a share above 1 ends
        // past the right end, which stands for all-in.
        driver.drag(slider->thumb()->worldBox().center(), slider->toWorld({slider->width() * share, 20}));
    }
};

TEST_F(TableActions, QuickStartSeatsThePlayerWhoCallsChecksAndFolds) {
    servers.room().prepare(threeHanded());
    logIn();
    driver.tap("onQuickStart");
    waitForText("疯狂加载中");
    expectRequest(request(16, 24, {1, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 1}, 14), 3);

    waitForButtons();
    EXPECT_EQ(driver.text("onCheck"), "跟注 100");
    EXPECT_EQ(driver.text("onRaise"), "加 注");
    driver.tap("onCheck");
    EXPECT_FALSE(driver.find("onCheck")) << "the bar does not wait for the echo";
    expectRequest(call());

    waitForButtons();
    // Nothing is owed on this turn, so the same two buttons now offer check and bet, and the same
    // tap sends another request.
    EXPECT_EQ(driver.text("onCheck"), "让 牌");
    EXPECT_EQ(driver.text("onRaise"), "下 注");
    driver.tap("onCheck");
    expectRequest(check());

    waitForButtons();
    driver.tap("onFold");
    expectRequest(fold());
    for (const auto name : {"onFold", "onCheck", "onRaise"}) EXPECT_FALSE(isEnabled(name)) << name;
}

TEST_F(TableActions, RaisesBySliderByShortcutAndAllIn) {
    sitAndWaitForTurn(threeHanded());
    press("onRaise");
    EXPECT_EQ(driver.text("bmNum"), "200");
    slideTo(0.08f);
    EXPECT_EQ(driver.text("bmNum"), "1000");
    driver.tap("onOk");
    driver.tap("onOk");
    expectRequest(raise(1000));
    driver.step(0.2);
    EXPECT_FALSE(AddChipsButton::isOpen());
    EXPECT_FALSE(driver.find("onRaise")) << "it would lie under a pre-action";

    waitForButtons();
    press("onRaise");
    // Each shortcut sets the amount anew and adds nothing to the one before, so the last, 1900, is
    // what onOk sends.
    const std::pair<const char*, const char*> shortcuts[]{
        {"onAllPools", "3000"}, {"onHalfPool", "1500"}, {"on2Times", "1600"}, {"on3Times", "1900"}};
    for (const auto& [button, amount] : shortcuts) {
        press(button);
        EXPECT_EQ(driver.text("bmNum"), amount) << button;
    }
    driver.tap("onOk");
    expectRequest(raise(1900));

    waitForButtons();
    press("onRaise");
    driver.touch({300, 330});
    driver.step(0.2);
    EXPECT_FALSE(AddChipsButton::isOpen());
    press("onRaise");
    // Past the end of the slider the amount disappears and the all-in button takes its place.
    slideTo(1.1f);
    EXPECT_FALSE(driver.find("bmNum"));
    driver.tap("onRaiseAllin");
    expectRequest(allIn());
}

TEST_F(TableActions, TheRaisePanelGoesWithTheTurnOrTheSeat) {
    sitAndWaitForTurn(threeHanded());
    press("onRaise");
    Proto::stNextAction next;
    next.seatID = 2;
    servers.room().send(next);
    driver.step(0.2);
    EXPECT_FALSE(AddChipsButton::isOpen());

    // The turn comes back so that the panel can be opened again, this time to be closed by losing
    // the seat.
    next.seatID = 1;
    servers.room().send(next);
    waitForButtons();
    press("onRaise");
    ASSERT_TRUE(AddChipsButton::isOpen());
    Proto::stUserStandUp stand;
    stand.seatID = 1;
    servers.room().send(stand);
    driver.step(0.2);
    ASSERT_EQ(clientState().getSelfSeat(), 0);
    EXPECT_FALSE(AddChipsButton::isOpen());
}

TEST_F(TableActions, AnAllInIsCappedAtTheRichestOpponent) {
    auto setup = threeHanded();
    for (auto& opponent : setup.opponents) opponent.stack = 3000;
    sitAndWaitForTurn(setup);
    TurnActions::OnSendAllIn();
    // No opponent can match more than 3000, so this goes out as a raise to that amount and not as
    // an all-in request.
    expectRequest(raise(3000));
}

TEST_F(TableActions, ALadderOfOneStopRaisesAtOnce) {
    auto setup = threeHanded();
    // 150 is less than the usual smallest raise of 200, so there is just one amount to choose: the
    // button names it and sends it without opening the panel.
    for (auto& opponent : setup.opponents) opponent.stack = 150;
    sitAndWaitForTurn(setup);
    EXPECT_EQ(driver.text("onRaise"), "加 注 150");
    driver.tap("onRaise");
    expectRequest(raise(150));
}

TEST_F(TableActions, ACallOfTheWholeStackLeavesOnlyAllIn) {
    sitInBigBlind("all-in", "fold");
    waitForButtons();
    // The big blind of 100 has left 9900 of the stack, and the all-in of seat 2 asks for all of
    // it.
    EXPECT_EQ(driver.text("check_label_down"), "9900");
    EXPECT_FALSE(isEnabled("onCheck"));
    EXPECT_EQ(driver.text("onRaise"), "全 下");
    driver.tap("onRaise");
    expectRequest(allIn());
}

TEST_F(TableActions, FoldOrCheckChecksWhenItIsFreeAndLastsOneTurn) {
    // Both opponents only call at first, so the ticked box checks. On the next round the buttons
    // are back, which shows that the tick is used up; ticked again, it meets the raise to 300 and
    // folds.
    sitInBigBlind("call, raise 300", "call, check");
    driver.tap("onCheckFold");
    expectRequest(check(), 20);
    waitForButtons();
    driver.tap("onCheck");
    expectRequest(check());
    driver.tap("onCheckFold");
    expectRequest(fold(), 20);
}

TEST_F(TableActions, ARaiseCancelsCallThisAmountButNotCallAnyAmount) {
    sitInBigBlind("raise 300, raise 900", "call, check");
    driver.tap("onCheckAddScore");
    EXPECT_TRUE(driver.find("m_AddScorechecked"));
    // A raise to 300 against the blind of 100 leaves 200 to call. The first tick was for the old
    // amount and is cleared; the second is for 200 and holds, because seat 3 only calls.
    waitForText("跟注 200");
    EXPECT_FALSE(driver.find("m_AddScorechecked"));
    driver.tap("onCheckAddScore");
    expectRequest(call(), 20);

    waitForButtons();
    driver.tap("onCheck");
    driver.tap("onCheckFold");
    // Ticking one box clears the other, so the raise of 900 is called and not folded to.
    driver.tap("onCheckAlwaysCall");
    EXPECT_FALSE(driver.find("m_foldChecked"));
    expectRequest(call(), 20);
}

TEST_F(TableActions, ATimeOutChecksOrFoldsAndTwoStartAutoPlay) {
    sitInBigBlind("call, raise 300", "call, check");
    waitForButtons();
    // Left open on purpose: the time-out must close the panel as well as check.
    press("onRaise");
    expectRequest(check(1), 17);
    driver.step(0.2);
    EXPECT_FALSE(AddChipsButton::isOpen());
    waitForButtons();
    driver.tap("onCheck");
    waitForButtons();
    // The raise to 300 is now unanswered, so the same time-out folds where it checked before.
    expectRequest(fold(1), 17);

    waitFor(
        "auto-play", [this] { return driver.find("touchDownAction"); }, 120);
    press("onMenu");
    EXPECT_FALSE(driver.find("menuBack")) << "the veil swallows touches";
    driver.tap("touchDownAction");
    expectRequest(request(80, 15));
    EXPECT_FALSE(driver.find("touchDownAction"));

    // Here the server starts auto-play by itself, to show that leaving the seat also lifts the
    // veil.
    servers.room().send(Proto::stAutoPlay());
    driver.step(0.2);
    ASSERT_TRUE(driver.find("touchDownAction"));
    table().playerStands();
    driver.step(0.2);
    EXPECT_FALSE(driver.find("touchDownAction"));
}

TEST_F(TableActions, AnAllInTableOffersOnlyFoldAndAllIn) {
    auto setup = threeHanded();
    setup.kind = standin::RoomKind::AllIn;
    setup.button = 2;
    for (auto& opponent : setup.opponents) opponent.stack = 2000;
    sitDown(setup);
    waitFor("the boxes", [this] { return driver.find("onCheckFold"); });
    EXPECT_FALSE(isEnabled("onCheckAddScore"));
    EXPECT_EQ(driver.text("m_allwayscallLabel"), "全 下");
    // At this table the box for calling any amount sends all-in instead, as its label says.
    driver.tap("onCheckAlwaysCall");
    expectRequest(allIn(), 20);
}

}  // namespace
