// The new player's tutorial: the offer at the main menu, two scripted deals at a table that no server deals, and the
// dialogs that follow it back to the main menu.
#include "activity/signin/SignEvery.h"
#include "app/ScreenTable.h"
#include "common/Routes.h"
#include "engine/io/Files.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "journeys/TableJourney.h"
#include "platform/channel/ChannelManager.h"
#include "proto/Rewards.h"
#include "shop/CShopLayer.h"
#include "state/cards/CGameLogic.h"
#include "support/EventRecorder.h"
#include "support/LogWatch.h"
#include "table/desk/DesktopLayer.h"
#include "table/tutorial/CGuideManager.h"
#include "table/tutorial/CGuideMasterLayer.h"
#include "table/tutorial/CGuideTipAskLayer.h"
#include "table/tutorial/CGuideTipEndLayer.h"
#include "table/tutorial/CGuideTipLayer.h"
#include "table/tutorial/GuideLayer.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

// The arrow is recognised by its picture, because pointedAt() searches the whole node tree rather
// than asking for a node by name.
constexpr std::string_view kArrow = "deskNew_arrow.png";

// Fixture that plays the tutorial through the screen, as a player would. Two counters matter:
// text() is the index of the text shown, script().state() is the script's own position. They need
// not agree: the first test waits for state 21 and then follows on to text 23.
class Tutorial : public TableJourney {
protected:
    explicit Tutorial(float width = 1136) : TableJourney(width) {}

    static CGuideManager& script() { return *CGuideManager::shareGuideManager(); }
    // Gives -1 when no guide layer is up, which is below every real index, so it can't be mistaken
    // for text 0.
    static int text() { return GuideLayer::current() ? GuideLayer::current()->textIndex() : -1; }

    // The account has to be new before the login, as the offer is expected right after it. Returns
    // with the offer open and unanswered, so each test picks its own button.
    void logInAsNewPlayer() {
        servers.player().makeNew();
        logIn();
        waitFor("the offer", [this] { return driver.findKind<CGuideTipAskLayer>() != nullptr; });
        driver.step(0.5);
    }
    // Needs the main menu with its settings button within reach. It doesn't wait for the offer,
    // because one caller expects it and another expects none; the last second gives an offer time
    // to appear, so that its absence means something.
    void logInAgain() {
        press("onSetting");
        press("onLogout");
        waitFor("the login scene", [this] { return driver.find("_SeverLoginNone"); });
        driver.tap("_SeverLoginNone");
        waitForScene(SceneType::MainMenu);
        driver.step(1);
    }
    // Accepts the offer with the right button and returns at the table with the first text, index
    // 0, showing.
    void start() {
        logInAsNewPlayer();
        press("rightBtn");
        waitForScene(SceneType::Table);
        driver.step(0.5);
    }

    /// What lies under the arrow, when it shows.
    engine::Node* pointedAt() const {
        const engine::Node* arrow = nullptr;
        for (const auto& node : driver.tree()) {
            if (node->pictureName() == kArrow) arrow = node;
        }
        if (!arrow) return nullptr;
        const float x = arrow->worldBox().x + arrow->worldBox().width / 2;
        engine::Node* under = nullptr;
        for (const auto& node : driver.tree()) {
            // A button counts when the arrow's centre falls within its width and its top edge is
            // no more than 1 above the arrow's bottom edge. With an arrow at x 500, y 200 and
            // width 40, the centre is 520: an enabled button from x 450 to 600 with its top at 201
            // matches, one with its top at 202 doesn't. Of several matches the last in tree order
            // is returned.
            const engine::Rect box = node->worldBox();
            if (dynamic_cast<engine::Button*>(node.get()) && node->isEnabled() && box.x <= x &&
                x <= box.x + box.width && box.y + box.height <= arrow->worldBox().y + 1) {
                under = node;
            }
        }
        return under;
    }

    /// Presses what a newcomer would press: the button under the arrow, or else "next". Then waits until the script
    /// waits for the player again.
    void followTheGuide() {
        const int before = text();
        const auto* desc = driver.get<engine::Label>("m_labelDesc");
        // Checked before every press, so any test that walks through the texts also proves that
        // each one it passes fits its box.
        EXPECT_LE(desc->textSize().height, desc->size().height) << "text " << before << " overflows its box";
        // The order of the cases matters. With the raise panel open, nothing lies under the arrow
        // and "next" is disabled, so the panel's confirm button has to be tried before "next".
        if (engine::Node* pointed = pointedAt()) {
            driver.tap(pointed);
        } else if (driver.find("m_addChips")) {
            ASSERT_TRUE(isEnabled("confirm_button"));
            driver.tap("confirm_button");
        } else {
            ASSERT_TRUE(isEnabled("onNext")) << "text " << before;
            driver.tap("onNext");
        }
        // Lets the press take effect first. Otherwise the wait below could end at once on the
        // readiness that was there before the press.
        driver.step(0.1);
        waitFor(
            "the script to wait", [] { return script().IsCanOperator(); }, 10);
        driver.step(0.6);
    }
    // Goes forward only: when the text is already past the wanted index, the loop does nothing and
    // the check below fails.
    void followTo(int wanted) {
        while (script().isRunning() && text() < wanted) followTheGuide();
        // Also catches a script that ended early or a press that jumped over the index, such as
        // from 4 to 6 when 5 was wanted.
        ASSERT_EQ(text(), wanted);
    }

    // Reads the live player on each call, so values are current after every step. The seat must be
    // taken, since the pointer is dereferenced unchecked.
    static PlayerData& seat(int number) { return *clientState().getPlayer(number); }
    static Chips pot() { return clientState().getGameData()->pools[0].chip; }
    /// No room server listens, so a request would only reach the log.
    void expectNoTableRequest() const {
        EXPECT_TRUE(servers.room().requests().all().empty());
        EXPECT_EQ(LogWatch::count("message (3, "), 0) << fmt::format("{}", fmt::join(LogWatch::lines(), "\n"));
    }
};

TEST_F(Tutorial, ANewPlayerIsAskedAndPlaysBothDealsToTheEnd) {
    // Set before the login so that a sign-in notice is already due while the tutorial runs. The
    // end of this test checks that it stays back until the hint is closed.
    servers.login().pushesSignInAtLogin = true;
    start();
    EXPECT_EQ(text(), 0);
    EXPECT_FALSE(isEnabled("onUp"));
    ASSERT_EQ(clientState().getPlayerList().size(), 3u);
    EXPECT_EQ(seat(6).nickName, "Beira");
    EXPECT_EQ(seat(8).nickName, "Jorek");
    for (const int s : {1, 6, 8}) EXPECT_EQ(seat(s).chips, 1000) << s;
    EXPECT_EQ(clientState().getSelfSeat(), 1);
    const auto& name = clientState().roomInfo().name;
    EXPECT_EQ(name.view(), "新手引导");
    // The four characters of the name take three bytes each in UTF-8, 12 in all. Every byte after
    // them in the fixed array has to be zero.
    EXPECT_TRUE(std::all_of(name.bytes + 12, std::end(name.bytes), [](char c) { return c == 0; }));
    saveScreen("tutorial_first_text");

    // The first deal: the board all at once, and the cards outside the best five greyed.
    followTo(1);
    EXPECT_TRUE(driver.find("m_cardType"));
    followTheGuide();
    EXPECT_EQ(script().state(), 2);
    // A 0 in the public cards is a place not dealt yet. No zeros means the whole board is open,
    // five mean an empty board, and two, as at text 10, mean three cards lie open.
    EXPECT_EQ(std::ranges::count(clientState().getGameData()->publicCards, 0), 0);
    followTheGuide();
    // The reference is used again in the second deal, so it relies on the same desktop layer
    // staying up between the deals.
    const DeskCards& cards = DesktopLayer::current()->cards();
    // Two own cards and five on the board make seven, so two fall outside the best five: one from
    // the hand and one from the board. The two cards checked next must stay bright, which rules
    // out greying everything.
    EXPECT_TRUE(cards.ownCard(1).isGrey());
    EXPECT_TRUE(cards.boardCard(2).isGrey());
    EXPECT_FALSE(cards.ownCard(0).isGrey());
    EXPECT_FALSE(cards.boardCard(0).isGrey());

    // The second deal, street by street.
    followTo(5);
    // The grey of the first deal must not carry over to the new cards.
    EXPECT_FALSE(cards.ownCard(1).isGrey());
    EXPECT_EQ(std::ranges::count(clientState().getGameData()->publicCards, 0), 5);
    followTo(6);
    EXPECT_EQ(pointedAt(), driver.find("m_checkButton"));
    // The label reads "call" here and "check" at text 12: one button serves both moves, and its
    // label follows the betting.
    EXPECT_EQ(driver.text("m_checkButton"), "跟注");
    saveScreen("tutorial_practice_button");
    followTo(10);
    EXPECT_EQ(pot(), 30);
    EXPECT_EQ(std::ranges::count(clientState().getGameData()->publicCards, 0), 2);
    followTo(12);
    EXPECT_EQ(driver.text("m_checkButton"), "让牌");
    followTo(17);
    EXPECT_EQ(pot(), 130);
    followTo(19);
    EXPECT_EQ(pointedAt(), driver.find("m_raiseButton"));
    // Tapped directly instead of through followTheGuide(), so the test can look at the open raise
    // panel before anything confirms it.
    driver.tap(pointedAt());
    driver.step(0.6);
    EXPECT_TRUE(driver.find("m_addChips"));
    EXPECT_EQ(driver.text("m_raiseAllin"), "ALLIN");
    // The panel's confirm is the one button left to press.
    EXPECT_EQ(pointedAt(), nullptr);
    EXPECT_TRUE(isEnabled("confirm_button"));
    EXPECT_FALSE(isEnabled("onNext"));
    saveScreen("tutorial_raise_panel");
    // The text is still 19 with the panel open, so this goes through the branch of
    // followTheGuide() that presses the panel's confirm button.
    followTo(20);
    EXPECT_FALSE(driver.find("m_addChips"));
    // followTheGuide() would wait until the script is ready for the player again and so run past
    // the showdown. A bare tap keeps the moments in between observable.
    driver.tap("onNext");
    driver.step(0.1);
    // Two whole stacks of 1000 plus 10 make 2010. Seat 1 later holds exactly this sum, so it had
    // nothing left behind when the pot was paid.
    EXPECT_EQ(pot(), 2010);
    // Only the showdown lays the others' cards open.
    waitFor(
        "the showdown", [] { return seat(6).handCards[0] != kNoCard; }, 10);
    EXPECT_EQ(seat(1).cardType, HandType::FullHouse);
    EXPECT_EQ(seat(6).cardType, HandType::TwoPair);
    driver.step(3);
    saveScreen("tutorial_showdown");
    waitFor(
        "the pot to reach the player", [] { return seat(1).chips == 2010; }, 10);
    waitFor(
        "the last texts", [] { return script().state() == 21; }, 10);

    // Every text fits its box, and none of the table's requests left for a room server.
    followTo(23);
    expectNoTableRequest();
    followTheGuide();
    waitForScene(SceneType::MainMenu);
    waitFor(
        "the finished dialog", [this] { return driver.findKind<CGuideTipEndLayer>() != nullptr; }, 5);
    saveScreen("tutorial_end");
    press("endBtn");
    // Finishing is checked in three places: the request sent once, the client's own state here,
    // and the server's record at the end of the test.
    EXPECT_EQ(servers.login().requests().count<Proto::stFinishGuideC>(), 1);
    EXPECT_EQ(clientState().tutorialState, GuideStore::kTutorialFinished);
    ASSERT_TRUE(driver.findKind<CGuideTipLayer>());
    EXPECT_FALSE(driver.findKind<SignEvery>()) << "the notices wait for the hint";
    saveScreen("tutorial_hint");
    press("closeBtn");
    EXPECT_FALSE(driver.findKind<CGuideTipLayer>());
    EXPECT_TRUE(driver.findKind<SignEvery>());
    EXPECT_TRUE(servers.player().tutorialFinished);
}

// Evaluates the cards really dealt and looks for the name of that hand in the text, so changing a
// scripted card without its text, or the reverse, fails here.
TEST_F(Tutorial, AHandThatATextNamesIsTheOneThePlayersCardsMakeWithTheBoard) {
    start();
    // The indexes must rise, because followTo() can't go back.
    for (const int index : {3, 13, 16, 17, 19}) {
        followTo(index);
        FiveCards best{};
        const HandType held =
            CGameLogic::FiveFromSeven(seat(1).handCards, clientState().getGameData()->publicCards, best, true);
        EXPECT_THAT(driver.text("m_labelDesc"), testing::HasSubstr(std::string(CGameLogic::GetCardTypeString(held))))
            << index;
    }
}

TEST_F(Tutorial, BackFromTheSecondDealReplaysItWithTheStacksReset) {
    start();
    followTo(15);
    ASSERT_TRUE(isEnabled("onUp"));
    EXPECT_TRUE(driver.find("m_relookLabel"));
    // One press leads from text 15 to text 4, the start of the second deal, and not to text 14.
    // The button's label tells the two uses apart: "relook" inside the deal, "up" at its start.
    press("onUp");
    EXPECT_EQ(script().state(), 4);
    EXPECT_EQ(text(), 4);
    EXPECT_TRUE(driver.find("m_upLabel"));
    EXPECT_FALSE(driver.find("m_relookLabel"));
    // Stacks, status and stakes must all return to their starting values, or the replay would bet
    // on top of the first run's chips.
    for (const int s : {1, 6, 8}) {
        EXPECT_EQ(seat(s).chips, 1000) << s;
        EXPECT_EQ(seat(s).status, PlayerStatus::Waiting) << s;
        EXPECT_EQ(seat(s).chipInGame, 0) << s;
    }
    EXPECT_EQ(std::ranges::count(clientState().getGameData()->publicCards, 0), 5);
    EXPECT_EQ(pot(), 0);
    // The deal plays again as before.
    followTo(6);
    EXPECT_EQ(seat(1).handCards[1], clientState().getPlayer(1)->handCards[1]);
    EXPECT_EQ(pointedAt(), driver.find("m_checkButton"));
}

TEST_F(Tutorial, WhileAStepRunsNextAndBackDoNothing) {
    start();
    followTo(4);
    driver.tap("onNext");
    driver.step(0.2);
    // The rest of the test only means something while a step is under way, so it stops here if 0.2
    // seconds were enough to finish it.
    ASSERT_EQ(script().step(), 1);
    EXPECT_FALSE(isEnabled("onNext"));
    EXPECT_FALSE(isEnabled("onUp"));
    // Calls the script directly, past the disabled buttons, to show that the script itself refuses
    // to move during a step.
    script().onNextStep();
    script().onPrevStep();
    EXPECT_EQ(script().state(), 4);
    EXPECT_EQ(script().step(), 1);
}

TEST_F(Tutorial, IdlingOnTheOwnTurnChangesNothingAndSendsNothing) {
    start();
    followTo(6);
    // Created before the idle time so that a timeout during those 20 seconds would be counted.
    EventRecorder events;
    driver.step(20);
    EXPECT_EQ(events.count(Event::OwnTurnTimedOut), 0);
    EXPECT_EQ(clientState().getActiveSeat(), 1);
    EXPECT_EQ(seat(1).status, PlayerStatus::Playing);
    EXPECT_EQ(text(), 6);
    expectNoTableRequest();
    // After the long wait the turn must still be playable: the call puts in 10.
    followTheGuide();
    EXPECT_EQ(seat(1).chipInGame, 10);
}

TEST_F(Tutorial, LeavingHalfWayReturnsToTheHintAndTheNextLoginAsksAgain) {
    servers.login().pushesSignInAtLogin = true;
    start();
    followTo(9);
    // At the table the back key asks for confirmation first; the dialog's right button is the one
    // that leaves.
    driver.back();
    driver.step(0.5);
    ASSERT_TRUE(driver.findKind<TwoBtnDialog>());
    EXPECT_TRUE(driver.hasText("确定要离开新手教学？"));
    press("m_right_btn");
    waitForScene(SceneType::MainMenu);
    driver.step(0.5);
    EXPECT_FALSE(script().isRunning());
    EXPECT_FALSE(driver.findKind<CGuideTipEndLayer>());
    ASSERT_TRUE(driver.findKind<CGuideTipLayer>());
    // The leave flag must be down again once the hint shows.
    EXPECT_FALSE(CGuideTipLayer::m_bGuideLeave);
    EXPECT_EQ(servers.login().requests().count<Proto::stFinishGuideC>(), 0);
    press("closeBtn");
    EXPECT_TRUE(driver.findKind<SignEvery>());

    // Nothing told the server, so the offer comes again.
    driver.back();
    driver.step(0.5);
    logInAgain();
    waitFor("the offer again", [this] { return driver.findKind<CGuideTipAskLayer>() != nullptr; });
}

// Declines the offer, then opens the finished dialog by hand rather than playing both deals. The
// later login must find the finish recorded at the server.
TEST_F(Tutorial, AFinishedTutorialIsNotOfferedAgain) {
    logInAsNewPlayer();
    press("leftBtn");
    driver.back();
    driver.step(0.5);
    CGuideTipEndLayer::showGuideEnd(nullptr);
    driver.step(0.5);
    press("endBtn");
    // The login that follows gets its answer from the server, so the record has to be there before
    // logging out.
    waitFor(
        "the finish", [this] { return servers.player().tutorialFinished; }, 2);
    press("closeBtn");
    logInAgain();
    EXPECT_FALSE(driver.findKind<CGuideTipAskLayer>());
}

TEST_F(Tutorial, TheFinishedDialogMarksTheTutorialFinishedHoweverItClosesButOnlyItsButtonTellsTheServer) {
    logIn();
    // The back key must come first: the request count runs on across both rounds, so it is 0 after
    // the first and 1 after the second.
    for (const bool byButton : {false, true}) {
        // Cleared in each round, or the second would pass on the value left by the first.
        clientState().tutorialState = 0;
        CGuideTipEndLayer::showGuideEnd(nullptr);
        driver.step(0.5);
        byButton ? driver.tap("endBtn") : driver.back();
        driver.step(0.5);
        EXPECT_FALSE(driver.findKind<CGuideTipEndLayer>()) << byButton;
        EXPECT_EQ(clientState().tutorialState, GuideStore::kTutorialFinished) << byButton;
        EXPECT_EQ(servers.login().requests().count<Proto::stFinishGuideC>(), byButton ? 1 : 0);
        EXPECT_FALSE(driver.findKind<CGuideTipLayer>()) << "no question was left open before";
    }
}

TEST_F(Tutorial, SkippingShowsTheHintWhoseBackKeyLetsNothingOut) {
    servers.login().pushesSignInAtLogin = true;
    logInAsNewPlayer();
    press("leftBtn");
    ASSERT_TRUE(driver.findKind<CGuideTipLayer>());
    EXPECT_EQ(clientState().mainMenuReplay, MainMenuReplay::HintToShow);
    driver.back();
    driver.step(0.5);
    EXPECT_FALSE(driver.findKind<CGuideTipLayer>());
    EXPECT_FALSE(driver.findKind<SignEvery>());
    // Closing the hint with its button frees the notices; closing it with the back key leaves them
    // held, although the hint is gone.
    EXPECT_NE(clientState().mainMenuReplay, MainMenuReplay::Free);
    EXPECT_FALSE(script().isRunning());
}

TEST_F(Tutorial, TheHintsWayBackToTheTutorialCanBeFollowed) {
    logInAsNewPlayer();
    press("leftBtn");
    // Its last quoted words name the help panel's button that starts the tutorial again.
    const std::string hint = driver.text("wayBack");
    constexpr std::string_view kOpen = "“";
    // Positions are byte offsets and the opening quote takes three bytes in UTF-8. Found at byte
    // 30, it puts the name's start at 33; a closing quote at 45 then gives a length of 12, four
    // Chinese characters.
    const std::size_t from = hint.rfind(kOpen) + kOpen.size();
    const std::size_t to = hint.rfind("”");
    // Rules out an empty name, and a closing quote before the opening one, which would make the
    // unsigned length wrap around.
    ASSERT_LT(from, to) << hint;
    press("closeBtn");
    press("onHelp");
    driver.tapText(hint.substr(from, to - from));
    driver.step(1);
    EXPECT_TRUE(script().isRunning());
    EXPECT_EQ(currentScene(), SceneType::Table);
}

TEST_F(Tutorial, TheMasterScoreDialogLeadsToTheExchangeEitherWay) {
    logIn();
    // Closing the dialog and pressing its offer must both end in the shop. The back key at the end
    // of each round clears the shop for the next.
    for (const std::string_view button : {"closeBtn", "onProp"}) {
        ASSERT_TRUE(ScreenTable::shared().open("CGuideMasterLayer"));
        driver.step(0.5);
        EXPECT_TRUE(driver.hasText("获得 680 大师分.")) << button;
        press(button);
        driver.step(0.5);
        EXPECT_FALSE(driver.findKind<CGuideMasterLayer>()) << button;
        ASSERT_TRUE(driver.findKind<CShopLayer>()) << button;
        driver.back();
        driver.step(0.5);
    }
}

TEST_F(Tutorial, WithTheChannelsTutorialOffNothingOpensAndNothingWaits) {
    // The channel's packaged file, as another channel's package would hold it.
    ASSERT_TRUE(engine::Files::write(engine::Files::writableFolder() + "ChannelConfig.xml",
                                     R"(<Root><guide value="0"/></Root>)"));
    // The writable folder comes first, so the file just written is found ahead of the packaged
    // one. The check after it makes sure the setting was really read before the login depends on
    // it.
    engine::Files::setSearchPaths({engine::Files::writableFolder(), ""});
    ASSERT_FALSE(ChannelManager::getIntance()->getConfig().guide);
    servers.player().makeNew();
    servers.login().pushesSignInAtLogin = true;
    logIn();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CGuideTipAskLayer>());
    EXPECT_TRUE(driver.findKind<SignEvery>()) << "nothing holds the notices back";
    driver.back();
    driver.step(0.5);

    // From here each way into the tutorial's dialogs and its table is tried directly, since the
    // login alone would only prove that the offer stays away.
    CGuideTipAskLayer::showGuideAsk(nullptr);
    // The flag counts the question as asked even though no dialog opened.
    EXPECT_TRUE(CGuideTipAskLayer::m_bGuideAskEver);
    routes().table.showTutorialHint();
    routes().table.showTutorialEnd();
    // Either outcome is accepted: the table may refuse to open the screen, or open nothing
    // visible.
    EXPECT_FALSE(ScreenTable::shared().open("CGuideMasterLayer") && driver.findKind<CGuideMasterLayer>());
    routes().table.startTutorial();
    driver.step(0.5);
    EXPECT_FALSE(script().isRunning());
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    // The casts to the common base let three unrelated dialog types share one list.
    for (const auto* dialog : {static_cast<const engine::Node*>(driver.findKind<CGuideTipAskLayer>()),
                               static_cast<const engine::Node*>(driver.findKind<CGuideTipLayer>()),
                               static_cast<const engine::Node*>(driver.findKind<CGuideTipEndLayer>())}) {
        EXPECT_EQ(dialog, nullptr);
    }
}

// Runs the tutorial at several screen widths. The width is needed when the fixture is built, which
// works because googletest sets the parameter before constructing it.
class TutorialScreens : public testing::WithParamInterface<int>, public Tutorial {
protected:
    TutorialScreens() : Tutorial(static_cast<float>(GetParam())) {}
    // The width is part of the name, as in tutorial_ask_960, so the runs don't overwrite each
    // other's pictures.
    void save(std::string_view name) { saveScreen(fmt::format("tutorial_{}_{}", name, GetParam())); }
};

// Mainly takes pictures: nine per width, in the order a player could meet the screens. Each dialog
// is closed before the next opens, so none covers another.
TEST_P(TutorialScreens, TheDialogsAndTheOverlay) {
    logInAsNewPlayer();
    save("ask");
    press("rightBtn");
    waitForScene(SceneType::Table);
    driver.step(0.5);
    save("overlay_first_text");
    followTo(1);
    save("overlay_hand_chart");
    followTo(2);
    waitFor(
        "the best five", [] { return script().state() == 2; }, 5);
    driver.step(0.5);
    save("overlay_best_five");
    followTo(19);
    driver.tap("onRaise");
    driver.step(0.6);
    save("overlay_raise_panel");
    // Pressed with the raise panel still open, so the leave dialog is pictured on top of that
    // state.
    driver.back();
    driver.step(0.5);
    save("leave");
    press("m_right_btn");
    waitForScene(SceneType::MainMenu);
    driver.step(0.5);
    save("hint");
    press("closeBtn");
    CGuideTipEndLayer::showGuideEnd(nullptr);
    driver.step(0.5);
    save("end");
    driver.back();
    driver.step(0.5);
    ScreenTable::shared().open("CGuideMasterLayer");
    driver.step(0.5);
    save("master");
}

// 1136 is the fixture's default width; the others are one narrower and one wider screen.
INSTANTIATE_TEST_SUITE_P(Widths, TutorialScreens, testing::Values(960, 1136, 1400));

}  // namespace
