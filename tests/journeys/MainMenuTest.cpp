// The main menu and what opens on it.
#include "account/UpgradeLayer.h"
#include "account/dialogs/BindingLayer.h"
#include "account/menu/MainMenuLayer.h"
#include "account/profile/OthersInfoLayer.h"
#include "account/profile/WinRankLayer.h"
#include "activity/login/NewRewardPanel.h"
#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/SaveDataManger.h"
#include "common/config/Settings.h"
#include "engine/core/Utf8.h"
#include "engine/nodes/Progress.h"
#include "engine/widgets/Slider.h"
#include "platform/channel/ChannelType.h"
#include "platform/vorn/CVornGenerate.h"
#include "shop/CShopLayer.h"
#include "social/notices/Announcement.h"
#include "social/notices/BroadcastText.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "state/config/tableConfig.h"
#include "state/features/BBSDataManager.h"
#include "support/EventRecorder.h"
#include "support/Journey.h"
#include "table/tutorial/CGuideTipLayer.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class MainMenu : public Journey {
protected:
    // Collects the menu items in tree order, so an index names a position on the strip. The
    // pointers are not owned and go stale when the strip is rebuilt; tests call this again each
    // time.
    std::vector<engine::Node*> heads() const {
        std::vector<engine::Node*> items;
        for (const auto& node : driver.tree()) {
            if (dynamic_cast<engine::MenuItem*>(node.get())) items.push_back(node);
        }
        return items;
    }

    void tapAndWait(std::string_view name) {
        driver.tap(name);
        driver.step(1);
    }
};

TEST_F(MainMenu, QuickStartNeedsMoreThan40Chips) {
    logIn();
    // 40 is the highest amount that is refused and 41 below the lowest that passes.
    clientState().role().chips = 40;
    tapAndWait("onQuickStart");
    EXPECT_TRUE(driver.hasText("金币不足，无法进入！"));
    driver.tapText("充值");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CShopLayer>());
    EXPECT_THAT(java.callsOf("addUmengEvent"), Contains("OpenPayLayer|Parent|MainMenu"));
    driver.back();
    driver.step(1);
    // The refusal is made in the app: the server has not been asked. This also makes the counts of
    // 1 below belong to the second press alone.
    EXPECT_EQ(servers.login().requests().count<Proto::stQuickStartC>(), 0);

    clientState().role().chips = 41;
    tapAndWait("onQuickStart");
    EXPECT_EQ(servers.login().requests().count<Proto::stQuickStartC>(), 1);
    EXPECT_EQ(servers.login().requests().count<Proto::stEnterPlayC>(), 1);
}

TEST_F(MainMenu, ARoomOrderAfterTheWaitGaveUpIsNotFollowed) {
    logIn();
    servers.login().withhold(Proto::stRoomOrder::id);
    driver.tap("onQuickStart");
    // The wait for the withheld order is long, so this text gets up to 41 seconds to appear.
    waitForText("请求超时，请稍后重试", 41);
    // The order arrives only now, after the player was told that the request timed out. Following
    // it would pull him to a table unasked, so neither the scene nor the room server may notice
    // it.
    servers.login().release(Proto::stRoomOrder::id);
    driver.step(2);
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
    EXPECT_EQ(servers.room().requests().count<Proto::stRoomLoginC>(), 0);

    driver.tap("onQuickStart");
    waitFor("the table", [] { return currentScene() == SceneType::Table; });
    // One room login in total: the late order caused none and the new press exactly one.
    EXPECT_EQ(servers.room().requests().count<Proto::stRoomLoginC>(), 1);
}

TEST_F(MainMenu, BadgesStarsAndRankFollowTheState) {
    logIn();
    for (const auto& [mails, badge, text] :
         {std::tuple(9, "_msgbg1", "9"), std::tuple(10, "_msgbg2", "10"), std::tuple(100, "_msgbg2", "...")}) {
        // The ids start at 1 in each round, so most are already held and must not count twice. The
        // totals are 9, 10 and 100: one digit takes the small badge, two the wide one, and 100
        // shows dots.
        for (int id = 1; id <= mails; ++id) clientState().addMail({.id = id});
        postEvent(Event::RoleDataRefreshed);
        EXPECT_TRUE(driver.find(badge)) << mails;
        EXPECT_EQ(driver.text("_msgtxt"), text);
    }

    auto* own = CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    // The two cases lie on either side of the ranking's limit: 500 is still shown as a number, 501
    // as unranked. The score moves from four stars at level 0 to one star at level 1.
    for (const auto& [score, rank, level, litStars, rankText] :
         {std::tuple(99, 501, "0", 4, "未进排名"), std::tuple(140, 500, "1", 1, "500")}) {
        own->webScore = score;
        own->webRank = rank;
        postEvent(Event::RoleDataRefreshed);
        EXPECT_EQ(driver.text("lev"), level);
        EXPECT_EQ(driver.text("fen"), rankText);
        const auto isLit = [](const auto& node) { return node->pictureName() == "star_light.png"; };
        // The stars are counted over the whole tree by their picture, so an unlit star does not
        // count.
        EXPECT_EQ(std::ranges::count_if(driver.tree(), isLit), litStars);
    }

    EXPECT_FALSE(driver.find("jjjIcon"));
    clientState().role().chips = 0;
    clientState().role().roleName = "一个长得放不下的玩家名字";
    // No chips, a name too long for its place and a high score go into one refresh, so the picture
    // shows the menu at its most crowded.
    own->webScore = 9000;
    postEvent(Event::RoleDataRefreshed);
    EXPECT_TRUE(driver.find("jjjIcon"));
    saveScreen("main_menu_badges");
}

TEST_F(MainMenu, ALevelThatNeedsNoExperienceShowsAnEmptyBar) {
    logIn();
    CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->webScore = 50;
    // A score of 50 against a need of 50 fills the bar. A need of 0 must give 0 percent and not a
    // division by zero.
    for (const auto& [needed, percent] : {std::pair(50, 100), std::pair(0, 0)}) {
        tableConfig::getInstance()->tableMasterLevel_loadData(
            fmt::format(R"(<Root><level><item lv="0" needexp="{}"/></level></Root>)", needed));
        postEvent(Event::RoleDataRefreshed);
        EXPECT_EQ(driver.get<engine::Progress>("progressSprite")->percent(), percent);
        EXPECT_EQ(driver.hasPicture("star_an.png"), percent < 100);
    }
}

TEST_F(MainMenu, TheTaskBadgeCountsUpTo99) {
    logIn();
    // 99 is the last count shown and 100 leaves the text empty. The step down to 1 shows that the
    // badge comes back after that.
    for (const auto& [finished, text] :
         {std::pair(99, "99"), std::pair(100, ""), std::pair(1, "1"), std::pair(0, "")}) {
        // Replaces the list with finished tasks, whose progress equals their target, so the list's
        // size is the count expected.
        CTaskManager::shareTaskManager()->getData().assign(finished, {.target = 1, .progress = 1});
        postEvent(Event::TasksChanged);
        // A badge that is missing and one with an empty text are taken as the same.
        EXPECT_EQ(driver.find("_tasktxt") ? driver.text("_tasktxt") : "", text) << finished;
    }
}

TEST_F(MainMenu, TheVipFrameFollowsTheLevelAndOutlastsARefresh) {
    logIn();
    // The scores fall, so each round has to replace or remove the frame of the one before.
    for (const auto& [score, picture] :
         {std::pair(30'000, "headframe_zhuanshi2.png"), std::pair(3000, "headframe_jin1.png"), std::pair(10, "")}) {
        Proto::stVipHead vip;
        vip.masterScore = score;
        servers.login().send(vip);
        driver.step(0.2);
        // The refresh updates the menu without a new VIP message, so the frame must come from what
        // was kept.
        postEvent(Event::RoleDataRefreshed);
        const engine::Node* frame = driver.find("vipJinFrame2");
        EXPECT_EQ(frame ? frame->pictureName() : "", picture);
        // Exactly one of the two exists: the VIP frame takes the place of the ordinary one.
        EXPECT_NE(driver.find("myHeadFrameSprite") != nullptr, frame != nullptr);
    }
}

TEST_F(MainMenu, ATutorialThatWasLeftOrCompletedIsFollowedUp) {
    logIn();
    clientState().setLoginRewardInfo({});
    // Leaving the tutorial, or finishing it when it was started from the help, brings no reward
    // panel. Finishing it otherwise does; that case comes last, so its panel cannot disturb the
    // others.
    for (const auto& [left, fromHelp, event, rewardsSoFar] :
         {std::tuple(true, false, Event::TutorialLeft, 0), std::tuple(false, true, Event::TutorialFinished, 0),
          std::tuple(false, false, Event::TutorialFinished, 1)}) {
        CGuideTipLayer::m_bGuideComplete = true;
        CGuideTipLayer::m_bGuideLeave = left;
        clientState().tutorialStartedFromHelp = fromHelp;
        // The recorder has to exist before the scene is reloaded, because the new main menu reads
        // the flags and posts the event while it comes up.
        EventRecorder events;
        SceneManager::sharedSceneManager()->reloadScene();
        driver.step(0.2);
        EXPECT_EQ(events.count(event), 1);
        EXPECT_EQ(driver.findKind<NewRewardPanel>() != nullptr, rewardsSoFar > 0);
    }
}

TEST_F(MainMenu, NoticesAndBroadcastsEndWhereTheirBytesDo) {
    logIn();
    // Sends a message whose count claims far more than its bytes hold. For two notices 0x0002
    // becomes 0x7F02, which is 32514; the reader has to stop at the end of the bytes and keep the
    // two.
    const auto sendOverstated = [&](std::vector<std::uint8_t> bytes) {
        bytes[sizeof(Proto::stProtoBase) + 1] = 0x7F;  // The high byte of the count.
        servers.login().send(bytes);
        driver.step(0.2);
    };
    const Proto::stSystemBBSEx notices[2];
    sendOverstated(Proto::pack(Proto::stSystemBBSListS(), notices));
    EXPECT_EQ(BBSDataManager::shareBBSDataManager()->getBBSList().size(), 2u);
    sendOverstated(Proto::packText(Proto::stMainMenuChat(), "短消息"));
    // The newest notice stands at the front, so the same check works for the announcement after
    // it.
    EXPECT_EQ(clientState().getNoticeList().front().runs.at(0).text, "短消息");
    sendOverstated(Proto::packText(Proto::stAnnounceChat(), "短公告"));
    EXPECT_EQ(clientState().getNoticeList().front().runs.at(0).text, "短公告");
}

TEST_F(MainMenu, TheStripShowsPlayingFriendsAndThreeNearbyAndOutlivesTheirRecords) {
    logIn();
    // Five playing friends come first and three nearby players after them, which makes index 5 the
    // first nearby one.
    ASSERT_EQ(heads().size(), 5u + 3u);
    driver.tap(heads()[5]);
    driver.step(1);
    const auto* profile = driver.findKind<OthersInfoLayer>();
    ASSERT_TRUE(profile && profile->user());
    EXPECT_EQ(profile->user()->id, "vorn1006");
    driver.tap("CloseBtn");
    driver.step(1);

    // A strip whose records have gone still names its player; the platform no longer knows him.
    CVornGenerate::sharedVornGenerate()->ClearAll();
    driver.tap(heads()[1]);
    driver.step(1);
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
}

TEST_F(MainMenu, OnlyAUsableAnswerReplacesTheBigWinners) {
    // On this channel the menu items counted are the big winners, not the friends of the strip
    // above.
    Settings::shared()->channelType = ChannelType_Kw;
    logIn();
    // A result code, a comma and a JSON list. Ids and faces may be strings or numbers. The empty
    // entry and the one without a face are dropped, so two of the four remain.
    postEvent(Event::WinRanking, R"(0,[{"charid":"7","faceid":"109"},{"charid":8,"faceid":203},{},{"charid":"9"}])");
    // No code, no comma, no list, an empty list, a list cut short and a code other than 0: after
    // each of them the two earlier winners must still be there.
    for (const char* answer : {"", "0", "0,", "0,[]", "0,[{", R"(1,[{"charid":"1"}])"}) {
        postEvent(Event::WinRanking, answer);
        ASSERT_EQ(heads().size(), 2u) << answer;
    }
    EXPECT_TRUE(driver.hasPicture("small_head203.png"));
    driver.tap(heads()[1]);
    driver.step(1);
    const auto* winner = driver.findKind<WinRankLayer>();
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->charId(), 8u);
}

TEST_F(MainMenu, TheNoticePanelListsBroadcastsAndATouchBesideItOnlyClosesIt) {
    logIn();
    tapAndWait("noticelist");
    // The root's vornID names the sender, which is how a tap on the line finds the profile to
    // open.
    servers.login().broadcast(R"(<Root vornID="vorn1004"><p color="242,201,107">红桃皇后：</p>)"
                              "<p>今晚八点大师场开一桌，欢迎各路高手前来切磋，赢家请喝奶茶，不见不散！</p></Root>");
    waitForText("红桃皇后：");
    saveScreen("notice_panel");
    driver.tapText("红桃皇后：");
    driver.step(1);
    const auto* profile = driver.findKind<OthersInfoLayer>();
    ASSERT_TRUE(profile && profile->user());
    EXPECT_EQ(profile->user()->id, "vorn1004");
    tapAndWait("CloseBtn");
    EXPECT_TRUE(driver.find("noticeBg")) << "the notice panel stays open under the profile";
    // This line leads to no known player, so the tap ends in a message and not in a profile.
    driver.tapText("欢迎来到duve的世界");
    EXPECT_TRUE(driver.hasText("获取玩家信息失败"));

    // The touch lands on the settings button but is used up by closing the panel. The missing back
    // sprite shows that the settings did not open too.
    tapAndWait("onSetting");
    EXPECT_FALSE(driver.find("noticeBg"));
    EXPECT_FALSE(driver.find("m_backSprite"));
}

TEST_F(MainMenu, LongNoticesBreakBetweenCharactersAndEndInDots) {
    constexpr float kWidth = 600;
    launch();
    for (const auto& [characters, isCut] : {std::pair(40, false), std::pair(400, true)}) {
        std::string text;
        // Each character is three bytes in UTF-8, so a cut by bytes could land inside one; the
        // validity check below would catch it.
        for (int i = 0; i < characters; ++i) text += "牌";
        std::string shown;
        const auto pieces = breakNotice({.runs = {{"名字："}, {text}}}, kWidth);
        for (const NoticePiece& piece : pieces) {
            EXPECT_TRUE(engine::utf8::isValid(piece.run.text));
            // A piece must end within the width, measured as it will be drawn, with one unit of
            // tolerance for rounding.
            EXPECT_LE(piece.x + makeBroadcastText(piece.run)->width(), kWidth + 1);
            shown += piece.run.text;
        }
        EXPECT_TRUE(pieces.back().onSecondLine);
        // 40 characters fit on two lines and must come back complete. 400 do not, so the text is
        // cut after a whole character and ends in dots.
        EXPECT_TRUE(isCut ? shown.ends_with("牌...") : shown == "名字：" + text) << shown;
    }

    // The name leaves no room on the first line, so the message starts at the left edge of the
    // second, with no empty piece in between.
    const auto afterAWideName = breakNotice({.runs = {{"红桃皇后红桃皇后："}, {"开一桌"}}}, 100);
    ASSERT_EQ(afterAWideName.size(), 2u);
    EXPECT_EQ(std::tuple(afterAWideName[1].run.text, afterAWideName[1].x, afterAWideName[1].onSecondLine),
              std::tuple("开一桌", 0.f, true));
}

TEST_F(MainMenu, TheBoardOpensOnceForEachListOfNotices) {
    logIn();
    servers.login().tellNotices();
    driver.step(1);
    // The notices alone do not open the board; it opens when the main menu comes up again.
    SceneManager::sharedSceneManager()->reloadScene();
    driver.step(1);
    ASSERT_TRUE(driver.findKind<Announcement>());
    saveScreen("announcement");

    driver.tapText("绿色游戏公约");
    // The list is emptied while the board is open, yet the notice chosen before must still show
    // its text.
    servers.login().notices().clear();
    servers.login().tellNotices();
    driver.step(1);
    tapAndWait("onDesc");
    EXPECT_TRUE(driver.hasText("游戏金币仅供娱乐"));
    saveScreen("announcement_text");
    tapAndWait("onClose");
    // With no notices left there is nothing to open, and the caller gets null.
    EXPECT_EQ(Announcement::show(nullptr), nullptr);

    servers.login().notices() = standin::standingNotices();
    servers.login().tellNotices();
    driver.step(1);
    // A new list opens the board on the first return to the main menu and not on the second.
    for (const bool opens : {true, false}) {
        SceneManager::sharedSceneManager()->reloadScene();
        driver.step(1);
        EXPECT_EQ(driver.findKind<Announcement>() != nullptr, opens);
    }
}

TEST_F(MainMenu, OneLevelUpShowsAtATimeEvenAcrossASceneChange) {
    logIn();
    routes().account.showLevelUp(120, 0, 500);
    // The picture's address changes between the two calls, so a request for it tells when the
    // second level-up is really built. While the first is showing there must be none.
    CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->headImageUrl = servers.web().url() + "/second.png";
    routes().account.showLevelUp(300, 1, 800);
    driver.step(1);
    EXPECT_TRUE(servers.web().requests("/second.png").empty());
    EXPECT_EQ(driver.text("_toLevel"), "LV1");
    saveScreen("level_up");

    SceneManager::sharedSceneManager()->reloadScene();
    driver.step();
    // Queued behind the second one, which was still waiting when the scene changed.
    routes().account.showLevelUp(300, 2, 800);
    driver.step(3.3);
    // The last level-up is showing by now. The picture's request proves that the second had its
    // turn before it and was not lost with the old scene.
    EXPECT_EQ(driver.text("_toLevel"), "LV3");
    EXPECT_FALSE(servers.web().requests("/second.png").empty());
    driver.step(1);
    EXPECT_FALSE(driver.findKind<UpgradeLayer>());
}

TEST_F(MainMenu, SettingsAreSavedAsTheyChangeExceptForSmallMoves) {
    logIn();
    tapAndWait("onSetting");
    saveScreen("settings");
    const SaveDataManger* saved = SaveDataManger::sharedSaveDataManger();
    const engine::Rect track = driver.get("_soundBg")->worldBox();
    // A touch at 52.5 percent is too close to the saved 50 to be stored, while one at 98.5 percent
    // is stored as 98.
    for (const auto& [share, volume] : {std::pair(0.525f, 50), std::pair(0.985f, 98)}) {
        driver.touch({track.x + track.width * share, track.center().y});
        EXPECT_EQ(saved->getGameSoundVolume(), volume);
    }
    driver.tap("MaxSound");
    // From 98 to the maximum is again a small move, so the saved value stays.
    EXPECT_EQ(saved->getGameSoundVolume(), 98);

    for (const char* control : {"NoMusic", "_shockswitchBg", "onLanguageEn"}) driver.tap(control);
    EXPECT_EQ(audio.effectsVolume, 0);
    EXPECT_FALSE(saved->isShake());
    // Nothing tapped here belongs to this setting, so it must have kept its value.
    EXPECT_TRUE(saved->isPeopleSoundOpen());
    EXPECT_EQ(saved->getSoundLanguage(), 2);
    EXPECT_EQ(driver.get("m_language_light")->position(), driver.get("m_language_en")->position());
}

TEST_F(MainMenu, ABindingPanelThatHasClosedItselfIsForgotten) {
    Settings::shared()->channelType = ChannelType_Marsk;
    logIn();
    tapAndWait("onPressBind");
    ASSERT_TRUE(driver.findKind<BindingLayer>());
    tapAndWait("_btn_close_binding");
    ASSERT_FALSE(driver.findKind<BindingLayer>());
    // The panel is gone when the event arrives, so a pointer kept to it would dangle. The binding
    // must still be recorded and the menu's button removed.
    postEvent(Event::PhoneBound);
    EXPECT_TRUE(clientState().getHadBound());
    EXPECT_FALSE(driver.find("nodeBindPhone"));
}

}  // namespace
