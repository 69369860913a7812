// Coming to a table, sitting, standing and leaving, and what can go wrong on the way.
#include <algorithm>

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/nodes/Progress.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Slider.h"
#include "journeys/TableJourney.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "session/OnlineEventManager.h"
#include "support/LogWatch.h"
#include "table/GamePlayLayer.h"
#include "table/chat/CDialogPanelViewEx.h"
#include "table/chat/TableChat.h"
#include "table/desk/DesktopLayer.h"
#include "table/loading/LoadingLayer.h"
#include "table/menu/GameHistory.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

// Takes the client into a table, around it and out again, while the room server answers,
// withholds, refuses or cuts the link as each test needs. A visit starts either with quickStart,
// which stops in the loading scene while the join is still open, or with sitDown, which goes on to
// the table. Requests are compared byte by byte, and each comparison empties the record, so it has
// to follow the action it belongs to. Many tests look at what outlives a scene: the desk's sheet
// and frames, the link, the held messages and the list of screenshots.
class TableVisit : public TableJourney {
protected:
    void sitAlone() { sitDown({.capacity = 9}); }
    void quickStart() {
        logIn();
        driver.tap("onQuickStart");
        waitForScene(SceneType::Loading);
    }
    // Touches the track at a share of its width, from 0 at the left end to 1 at the right. The
    // point is in the slider's own coordinates and has to be turned into world ones for the
    // driver.
    void slideTo(float share) {
        const auto* slider = driver.get<engine::Slider>("m_pSlider");
        driver.touch(slider->toWorld({slider->width() * share, 20}));
    }
    /// Takes the desk's picture as `hands` settlements do, and waits until the history lists them.
    void screenshotHands(int hands) {
        // The list holds at most eleven hands, so one listed hand and eleven more give 11, not 12.
        // The size is read before the first save because the saves themselves make it grow.
        const std::size_t listed = std::min<std::size_t>(clientState().battleHistory().size() + hands, 11);
        for (int hand = 0; hand < hands; ++hand) clientState().saveBattleHistory();
        waitFor("the screenshots", [listed] { return clientState().battleHistory().size() == listed; });
    }
    static bool isDeskSheetLoaded() {
        return CSpriteFileManager::shareSpriteFileManager()->isLoaded(enumSpriteFileType::Desk);
    }
    /// The menu's rows are among the desk's pictures, and a button looks its picture up each time it is pressed.
    static bool hasDeskFrames() { return engine::FrameCache::shared().find("menu_row_pressed.png") != nullptr; }
    void startLeaving() {
        chooseFromMenu("onLeave");
        // The question comes up only in some states, such as during a hand. The press before it
        // has already given a dialog half a second to open, so its absence here means that none is
        // coming.
        if (driver.hasText("确认")) driver.tapText("确认");
    }
    void leaveToTheMenu() {
        startLeaving();
        waitForScene(SceneType::MainMenu);
    }
    /// Until the leave's loading scene has made the main menu; the loading scene goes in the next frame.
    void leaveUntilTheMenuIsMade() {
        startLeaving();
        // Uses waitFor directly because waitForScene steps once more after the scene has changed.
        // That step would let the loading scene go, and the tests that need both scenes alive
        // would lose their moment.
        waitFor("the menu", [] { return currentScene() == SceneType::MainMenu; });
    }
};

TEST_F(TableVisit, StandsSitsThroughTheDialogTopsUpAndSitsQuickly) {
    // Set before the player sits down. The 2000 chips of the stack come back on standing up, which
    // makes 17000 and explains the 1.7万 at which the slider stops below.
    servers.player().chips = 15'000;
    sitDown({.capacity = 9, .playerSeat = 3, .playerStack = 2000});
    driver.step(2);
    chooseFromMenu("onStandUp");
    expectRequest(request(19, 25));
    driver.step(1);
    ASSERT_TRUE(driver.find("m_quickSit"));

    driver.tap(DesktopLayer::current()->getPlayerStatusNode(2));
    driver.step(0.5);
    EXPECT_EQ(driver.text("m_slider_tip_label"), "1万");
    slideTo(1);
    EXPECT_EQ(driver.text("m_slider_tip_label"), "1.7万") << "the thumb stops at the player's chips";
    slideTo(0.1925f);
    EXPECT_EQ(driver.text("m_slider_tip_label"), "5400");
    driver.tap("onAutoCarry");
    press("buyIn");
    // The desk is still turned to seat 3, so its second place is seat 4.
    expectRequest(request(16, 24, {4, 0x18, 0x15}, 14));
    driver.step(2);
    EXPECT_FALSE(driver.find("m_quickSit"));

    press("onSetCry");
    slideTo(0);
    EXPECT_EQ(driver.text("m_slider_tip_label"), "5400") << "chips cannot be taken off the table";
    slideTo(0.559f);
    press("buyIn");
    // Byte 14 is the seat and the amount follows with its low byte first: 0xE0, 0x2E is 0x2EE0, or
    // 12000. It is the stack wanted and not the addition, since the seat goes from 5400 to 12000.
    expectRequest(request(36, 24, {4, 0xE0, 0x2E}, 14));
    waitForText("您的筹码已经补充了");
    EXPECT_EQ(table().stacks().at(4), 12'000);

    chooseFromMenu("onStandUp");
    driver.step(1);
    driver.tap("onQuickSit");
    driver.tap("onQuickSit");
    // Two taps may send only one request, as expectRequest accepts exactly one of the kind. It
    // asks for seat 1 with 0x2710, or 10000 chips, the same amount that the dialog offered first.
    expectRequest(request(16, 24, {1, 0x10, 0x27}, 14));
}

TEST_F(TableVisit, ChangesTableAndLeavesAfterTheWarnings) {
    sitDown(threeHanded());
    waitForButtons();
    const auto firstRoom = table().room().id;
    chooseFromMenu("onChangeRoom");
    EXPECT_TRUE(driver.hasText("现在更换牌桌"));
    driver.tapText("确认");
    expectRequest(request(8, 6));
    waitForScene(SceneType::Table);
    EXPECT_NE(table().room().id, firstRoom);
    // The warning before leaving that is checked below belongs to a hand in progress, so the new
    // table must have dealt one first. That can take far longer than the usual wait.
    waitFor(
        "a hand", [] { return clientState().isGaming(); }, 200);

    chooseFromMenu("onCardType");
    ASSERT_TRUE(driver.find("m_cardType"));
    driver.back();
    EXPECT_FALSE(driver.find("m_cardType"));
    // Each back closes one layer. The first took away the hand chart, so this one reaches the
    // table itself and brings up the question about leaving.
    driver.back();
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("现在离开"));
    press("onLeftBtnClicked");
    EXPECT_EQ(currentScene(), SceneType::Table);

    driver.back();
    driver.step(0.5);
    driver.tapText("确认");
    expectRequest(request(11, 15));
    waitForScene(SceneType::MainMenu);
    EXPECT_FALSE(isDeskSheetLoaded());
    sitAlone();
    EXPECT_TRUE(isDeskSheetLoaded());
}

TEST_F(TableVisit, TheLoadingBarTakesASecondAndAHalfToJoinAndASecondToMoveOn) {
    // The share of the bar that half a second fills.
    const auto halfASecond = [&] {
        waitForScene(SceneType::Loading);
        // The bar has already moved a little when the scene is found, so the gain is measured and
        // not the level. Half of 1.5 seconds' third is 33.3 percent when joining, and half of one
        // second is 50 when moving on.
        const float before = driver.get<engine::Progress>("m_progressSprite")->percent();
        driver.step(0.5);
        return driver.get<engine::Progress>("m_progressSprite")->percent() - before;
    };
    logIn();
    driver.tap("onQuickStart");
    EXPECT_NEAR(halfASecond(), 100 / 3., 3) << "joining";
    waitForScene(SceneType::Table);
    press("onMenu");
    // A plain tap, because press would let half a second pass and the bar would be half full
    // before the measuring starts.
    driver.tap("onChangeRoom");
    EXPECT_NEAR(halfASecond(), 50, 3) << "changing tables";
    waitForScene(SceneType::Table);
    press("onMenu");
    driver.tap("onLeave");
    EXPECT_NEAR(halfASecond(), 50, 3) << "leaving";
}

TEST_F(TableVisit, TheSheetsGoToGlBeforeTheTableOpens) {
    // The journey draws no frame, so nothing else sends them; a shown game sends them a share a frame, and a sheet
    // that comes late would otherwise go in the table's first frames.
    quickStart();
    waitForScene(SceneType::Table);
    for (const char* sheet : {"Images/desk.png", "Images/general3.png"}) {
        const engine::Texture* texture = engine::TextureCache::shared().find(sheet);
        ASSERT_TRUE(texture) << sheet;
        EXPECT_TRUE(texture->isOnGl()) << sheet;
    }
}

TEST_F(TableVisit, WatchesAHandAtATableWithoutAFreeSeat) {
    logIn();
    servers.room().prepare(
        {.capacity = 2, .board = "Ah 7c 2d 9s 3h", .opponents = {{.seat = 1}, {.seat = 2}}, .waitsForPlayer = false});
    // The hand must be under way before the player arrives, and the six seconds after it let the
    // board be dealt. Otherwise the check for a first public card would have nothing to find. The
    // table may not exist yet, hence the test before its hand is read.
    waitFor("a hand", [this] { return servers.table() && table().hand(); });
    driver.step(6);
    driver.tap("onQuickStart");
    waitForScene(SceneType::Table);
    EXPECT_FALSE(driver.find("m_quickSit")) << "the strip waits for the automatic seat";
    driver.step(1.5);
    EXPECT_FALSE(isEnabled("m_quickSit"));
    EXPECT_FALSE(isEnabled("onChat"));
    {
        // The strip covers the row of chat buttons, the broadcasts' button included, and its text shows whole.
        const auto drawn = driver.tree();
        // Gives a node's place in the drawing order. Both places come from the same list, and the
        // smaller one is drawn first and so lies beneath the other.
        const auto at = [&](std::string_view name) {
            const engine::Node* node = driver.get(name);
            return std::find_if(drawn.begin(), drawn.end(), [&](const auto& each) { return each.get() == node; }) -
                   drawn.begin();
        };
        EXPECT_LT(at("noticelist"), at("m_coverLayer"));
    }
    EXPECT_NE(clientState().getGameData()->publicCards[0], kNoCard);
    saveScreen("table_watching");

    // Frees the only seat, which turns the disabled strip into a usable one. The player can
    // therefore end up nowhere but in seat 2.
    table().opponentLeaves(2);
    driver.step(0.5);
    press("onQuickSit");
    EXPECT_EQ(clientState().getSelfSeat(), 2);
}

TEST_F(TableVisit, AFullRoomSaysSoAndLeadsBack) {
    servers.room().refuseEntry(standin::RoomServer::Refusal::Full);
    quickStart();
    waitForText("满");
    driver.step(2);
    EXPECT_EQ(currentScene(), SceneType::Loading) << "there is time to read why";
    // The scene still stood after two seconds and has to be gone within one more, so the message
    // stays for between two and about three seconds.
    waitForScene(SceneType::MainMenu, 1);
}

TEST_F(TableVisit, AJoinWithoutAnAnswerIsGivenUpWithItsHeldMessages) {
    servers.room().prepare(threeHanded());
    servers.room().withhold(Proto::stRoomInfo::id);
    quickStart();
    driver.step(7.5);
    ASSERT_EQ(currentScene(), SceneType::Loading);
    // Shows that the server did send the table's state while the room's answer was held back.
    // Without it the empty player list at the end would prove nothing.
    ASSERT_EQ(servers.room().sent().count<Proto::stTableInfo>(), 1);
    waitForScene(SceneType::MainMenu, 1);
    EXPECT_FALSE(isRoomServerConnected());
    // No table has opened, so the test posts the event that a table's opening would bring.
    // Messages still held from the abandoned join would now be applied and fill the player list.
    postEvent(Event::TableSceneEntered);
    EXPECT_THAT(clientState().getPlayerList(), testing::IsEmpty());
}

TEST_F(TableVisit, AnAnswerInTheFrameOfTheJoinsTimeOutOpensATableWithItsPicturesAndItsRoom) {
    // The answer comes a frame later each time, until the join has given up before it; the last table to open is the
    // one whose answer came in the frame in which the join's eight seconds ran out.
    logIn();
    int tables = 0;
    bool gaveUp = false;
    for (int frames = 200; frames < 220; ++frames) {
        // Needed in every round, since the release below ends the withholding and the next join
        // would be answered at once.
        servers.room().withhold(Proto::stRoomInfo::id);
        driver.tap("onQuickStart");
        waitFor("the join", [] { return currentScene() == SceneType::Loading; });
        for (int frame = 0; frame < frames; ++frame) driver.step();
        servers.room().release(Proto::stRoomInfo::id);
        waitFor(
            "the table or the menu", [] { return currentScene() != SceneType::Loading; }, 3);
        gaveUp = currentScene() == SceneType::MainMenu;
        if (gaveUp) break;
        ++tables;
        driver.step(1);
        // Looks again after a second, because a time-out that was still pending when the table
        // opened would have led away from it by now.
        ASSERT_EQ(currentScene(), SceneType::Table) << frames;
        EXPECT_TRUE(hasDeskFrames()) << frames;
        EXPECT_TRUE(isRoomServerConnected()) << frames;
        leaveToTheMenu();
        EXPECT_FALSE(hasDeskFrames());
    }
    // Both outcomes must occur for the rounds to have crossed the time limit. If the join never
    // gave up, or no table ever opened, the frame in question was not among those tried.
    EXPECT_GT(tables, 0);
    EXPECT_TRUE(gaveUp);
}

TEST_F(TableVisit, ALeavesLoadingSceneThatGoesAfterTheTutorialsTableHasBeenMadeLeavesItsPictures) {
    sitAlone();
    leaveToTheMenu();
    // The first visit shows that an ordinary leave does drop the pictures, so finding them after
    // the second one means that the tutorial's table kept them.
    ASSERT_FALSE(hasDeskFrames());
    sitAlone();
    leaveUntilTheMenuIsMade();
    // The tutorial goes to its table without a loading scene, and so before the leave's has gone.
    routes().table.startTutorial();
    waitForScene(SceneType::Table);
    driver.step(1);
    EXPECT_TRUE(hasDeskFrames());
}

TEST_F(TableVisit, AJoinBegunAsTheLeavesLoadingSceneMovesOnFindsThePicturesAtItsTable) {
    sitAlone();
    // Copied while the player is still at the table, to be used for the join after leaving.
    const Proto::RoomID room = table().room().id;
    leaveUntilTheMenuIsMade();
    // The join's loading scene loads the desk's pictures, and the leave's goes before they are in.
    ASSERT_TRUE(OnlineEventManager::onRequestEnterRoom("127.0.0.1", servers.room().port(), room, {}));
    waitForScene(SceneType::Table);
    driver.step(1);
    EXPECT_TRUE(hasDeskFrames());
}

TEST_F(TableVisit, AKickOnTheWayToATableLeavesNoneOfTheDesksPictures) {
    // The join loads the desk's sheet; the kick ends it before the sheet has come, as it comes, or after, on the way
    // from the menu and on the way from one table to the next. Nothing draws from the sheet at the login scene.
    const auto kickAfter = [&](int frames, std::string_view way) {
        SCOPED_TRACE(fmt::format("{}, kicked {} frames after the tap", way, frames));
        for (int frame = 0; frame < frames; ++frame) driver.step();
        servers.login().kick();
        waitFor("the login scene", [] { return currentScene() == SceneType::Login; });
        driver.step(1);
        EXPECT_FALSE(isDeskSheetLoaded());
        EXPECT_FALSE(hasDeskFrames());
        EXPECT_FALSE(engine::TextureCache::shared().find("Images/desk.png"));
        driver.tap("okButton");
        driver.tap("_SeverLoginNone");
        waitFor("the main menu", [] { return currentScene() == SceneType::MainMenu; });
        driver.step(1);
    };
    logIn();
    for (const int frames : {0, 1, 3, 40}) {
        // Holding the answer back keeps the client in the loading scene, so even the kick after 40
        // frames falls on the way to the table. The release after each kick lets the next join go
        // through.
        servers.room().withhold(Proto::stRoomInfo::id);
        driver.tap("onQuickStart");
        kickAfter(frames, "from the menu");
        servers.room().release(Proto::stRoomInfo::id);

        sitAlone();
        servers.room().withhold(Proto::stRoomInfo::id);
        chooseFromMenu("onChangeRoom");
        kickAfter(frames, "changing tables");
        servers.room().release(Proto::stRoomInfo::id);
    }
}

TEST_F(TableVisit, ASilentServerLeadsBackToTheMenu) {
    servers.room().silence();
    quickStart();
    // A join is given up after eight seconds, so the default wait of five would end too early.
    waitForScene(SceneType::MainMenu, 9);
}

TEST_F(TableVisit, ALinkCutDuringAHandIsMendedAndTheHandGoesOn) {
    sitDown(threeHanded());
    waitForButtons();
    servers.room().cut();
    // The loss has to be seen first. Until it is noticed the player still has seat 1 at the table,
    // and the next wait would be over at once without any mending.
    waitFor("the loss", [] { return clientState().getSelfSeat() == 0; });
    waitFor("the seat", [] { return currentScene() == SceneType::Table && clientState().getSelfSeat() == 1; });
    waitForButtons();
    driver.step(0.5);
    EXPECT_EQ(driver.text("onCheck"), "跟注 100");
    driver.tap("onCheck");
    expectRequest(request(21, 19));
}

TEST_F(TableVisit, TipsTheCroupierOnceASecond) {
    sitAlone();
    driver.step(1);
    driver.tap("onGiftDealerMoney");
    driver.tap("onGiftDealerMoney");
    // The second tap falls within the same second and must not send anything, because exactly one
    // request is accepted here.
    expectRequest(request(37, 19));
    driver.step(1.1);
    EXPECT_TRUE(isEnabled("onGiftDealerMoney"));
}

TEST_F(TableVisit, APropFromTheServerIsThrown) {
    sitDown(threeHanded());
    Proto::stDesktopEffect prop;
    prop.seatID = 2;
    prop.targetSeatID = clientState().getSelfSeat();
    prop.propID = prop.effect = 5;
    servers.room().send(prop);
    waitForText("+250", 8);
    EXPECT_THAT(audio.effects, testing::Contains(testing::HasSubstr("prop_kiss")));
}

TEST_F(TableVisit, ABroadcastEntersTheTableChatOnceItsSenderIsKnown) {
    sitAlone();
    servers.login().send(
        Proto::packText(Proto::stMainMenuChat(), R"(<Root vornID="vorn1005"><p>你好，</p><p>各位</p></Root>)"));
    waitForText("各位");
    // The event below is of use only when the profile can be looked up, and the lookup gives null
    // until then.
    waitFor("the sender's profile", [] { return CVornGenerate::sharedVornGenerate()->GetVornUserData("vorn1005"); });
    postEvent(Event::UserDataArrived);
    postEvent(Event::UserDataArrived);
    driver.step(0.2);
    press("onChat");
    press("recordButton");
    EXPECT_EQ(TableChat::s_current->dialog().records().rowCount(), 1) << "one row, however often the sender arrives";
}

TEST_F(TableVisit, PagesThroughTheFiveNewestScreenshots) {
    sitAlone();
    chooseFromMenu("onHistory");
    EXPECT_TRUE(driver.hasText("不存在历史牌局！"));
    screenshotHands(7);
    // The menu is still open, because the empty history only showed its message, so the row is
    // pressed without opening the menu again.
    press("onHistory");
    EXPECT_EQ(driver.text("pageIndex"), "1/5");
    EXPECT_FALSE(isEnabled("lastPage"));
    press("onClose");

    GameHistory::createGameHistory(9)->open();
    driver.step(0.5);
    EXPECT_EQ(driver.text("pageIndex"), "5/5");
    // The list runs from oldest to newest and the pages run backwards. Of seven hands, page 1 is
    // index 6 and page 5 is index 2. The page 9 asked for above is brought down to the last one.
    EXPECT_TRUE(driver.hasPicture(clientState().battleHistory()[2]));
    EXPECT_FALSE(isEnabled("nextPage"));
    driver.tap("onPhoto");
    EXPECT_THAT(java.callsOf("onRequestSavePhoto"),
                testing::ElementsAre(testing::HasSubstr(clientState().battleHistory()[2])));
}

TEST_F(TableVisit, AScreenshotFileThatIsUsedAgainIsReadAgain) {
    sitAlone();
    const auto saveAndView = [this](int hands) {
        screenshotHands(hands);
        chooseFromMenu("onHistory");
        // The reference keeps the first texture alive until the comparison. Were it freed, a new
        // texture could be given the same address and look like the old one.
        const engine::Ref<engine::Texture> shown = driver.get<engine::Sprite>("picture")->texture();
        press("onClose");
        return std::pair(clientState().battleHistory().back(), shown);
    };
    const auto [firstFile, firstTexture] = saveAndView(1);
    const auto [secondFile, secondTexture] = saveAndView(11);
    // Eleven files are used in turn, so the twelfth hand is written to the file of the first. Only
    // with equal names does the difference between the textures show that the file was read again.
    ASSERT_EQ(firstFile, secondFile);
    EXPECT_NE(firstTexture, secondTexture);
}

TEST_F(TableVisit, AHandsScreenshotIsShownOnlyOnceItsFileIsWritten) {
    sitAlone();
    screenshotHands(11);
    // Copies of both names, because the list changes when the next hand is saved and its front
    // entry makes room.
    const std::string first = clientState().battleHistory().front();
    const std::string eleventh = clientState().battleHistory().back();
    // The twelfth hand's picture goes into the first's file, which holds the first hand until the picture is written.
    clientState().saveBattleHistory();
    GameHistory::createGameHistory(1)->open();
    driver.step(0.5);
    EXPECT_TRUE(driver.hasPicture(eleventh));
    EXPECT_FALSE(driver.hasPicture(first));
    EXPECT_EQ(driver.text("pageIndex"), "1/5");
}

// A screenshot is a whole window's picture, which the history decoded on the game thread in its opening frame.
TEST_F(TableVisit, TheHistoryReadsItsPictureBesideTheFramesAndSaysWhenItIsDamaged) {
    sitAlone();
    screenshotHands(2);
    const std::string newest = clientState().battleHistory().back();
    const std::string older = clientState().battleHistory().front();
    ASSERT_FALSE(engine::TextureCache::shared().find(newest));
    GameHistory::createGameHistory(1)->open();
    EXPECT_FALSE(engine::TextureCache::shared().find(newest)) << "read in the frame that opens the history";
    EXPECT_FALSE(driver.hasText("没有可显示的截图"));
    waitFor("the picture", [&] { return driver.hasPicture(newest); });
    const engine::Texture& shown = *engine::TextureCache::shared().find(newest);
    // The pixels may be in memory or already handed to GL, and either one shows that the decoding
    // is done.
    EXPECT_TRUE(!shown.image().isEmpty() || shown.isOnGl()) << "decoded when it is drawn";

    // Spoils the file before its page is opened for the first time, so that turning the page has
    // to read the damaged contents.
    ASSERT_TRUE(engine::Files::write(older, "not a picture"));
    press("onNext");
    EXPECT_FALSE(driver.hasPicture(newest)) << "the page before stays";
    EXPECT_TRUE(driver.hasText("没有可显示的截图"));
    EXPECT_TRUE(LogWatch::contains(fmt::format("picture {} is missing, damaged or too large", older)));
}

TEST_F(TableVisit, TheHandsScreenshotIsWrittenWholeAfterTheTableHasGone) {
    sitAlone();
    clientState().saveBattleHistory();
    // The scene changes with no frame in between, so the picture has been asked for but the table
    // is already on its way out.
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
    driver.step(0.5);
    ASSERT_EQ(currentScene(), SceneType::MainMenu);
    ASSERT_THAT(clientState().battleHistory(), testing::SizeIs(1));
    const std::string path = clientState().battleHistory().back();
    const std::optional<engine::Image> saved = engine::Image::decode(engine::Files::read(path).value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), engine::windowSize());
    // A blank picture would also have the right size, so a pixel from the middle is looked at too.
    EXPECT_TRUE(saved->at(saved->width() / 2, saved->height() / 2) != (engine::Color{0, 0, 0})) << "the table is in it";
}

TEST_F(TableVisit, SaysWhatAHandCostsWhenThePlayerSitsDown) {
    sitAlone();
    chooseFromMenu("onStandUp");
    driver.step(2);
    EXPECT_FALSE(driver.hasText("服务费"));
    // Set while the player is standing, after the check that no fee is shown. The text can then
    // come only from sitting down.
    clientState().roomInfo().serviceFee = 30;
    press("onQuickSit");
    waitForText("本场每局服务费为30", 5);
}

TEST_F(TableVisit, ATournamentTableHidesTheCashButtonsAndAsksBeforeLeaving) {
    sitAlone();
    clientState().roomInfo().roomType = Proto::ServerRoomType::SitAndGo;
    // The room's type is changed in the client alone, and the table has to be built again to
    // choose its buttons by it.
    SceneManager::sharedSceneManager()->reloadScene();
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("等待比赛开始"));
    for (const auto name : {"onMsg", "onLucky", "onSetCry", "onGameActivity"}) EXPECT_FALSE(driver.find(name)) << name;
    EXPECT_EQ(LoadingLayer::s_eJoinGameType, JoinGameType::TournamentHall);

    chooseFromMenu("onStandUp");
    EXPECT_TRUE(driver.hasText("比赛牌局中不允许站起旁观"));
    // The refusal to stand up leaves the menu open, so the next row can be pressed straight away.
    press("onLeave");
    EXPECT_TRUE(driver.hasText("是否退出比赛？"));
    press("onRightBtnClicked");
    EXPECT_EQ(servers.room().requests().count<Proto::stQuitSngC>(), 1);
    // The server closes the seat, and the way out leads to the tournament hall.
    waitFor("the tournament hall", [] { return currentScene() == SceneType::TournamentHall; });
    driver.step(1);
    EXPECT_TRUE(driver.find("onSNG"));
}

}  // namespace
