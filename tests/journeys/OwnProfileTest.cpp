// The player's own profile, from the main menu and from his seat.
#include <algorithm>

#include "account/profile/CMainUserInfoLayer.h"
#include "account/profile/CPhotoViewer.h"
#include "account/profile/MasterLevelView.h"
#include "app/RouteTable.h"
#include "common/Routes.h"
#include "common/config/Settings.h"
#include "engine/nodes/Progress.h"
#include "engine/scene/Director.h"
#include "journeys/TableJourney.h"
#include "platform/channel/ChannelType.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"
#include "proto/Role.h"
#include "shop/bank/MoneyBank.h"
#include "shop/vip/VipGuiZuPanel.h"
#include "state/DataManager.h"
#include "state/config/tableConfig.h"
#include "support/Journey.h"
#include "support/LogWatch.h"
#include "support/Stage.h"
#include "table/menu/GameHistory.h"
#include "table/seat/PlayerStatusNode.h"
#include "ui/cards/CardNode.h"
#include "ui/dialogs/TwoBtnDialog.h"
#include "ui/input/TextFiled.h"

namespace {

// Fixture for the profile opened without a table. The inherited constructors let the width suite
// pass a screen width down to Journey.
class OwnProfile : public Journey {
protected:
    using Journey::Journey;

    // Ends with the panel built and one second old. The tests that read figures back set them on
    // servers.player() before this call, so the login already delivers them.
    void openFromMenu() {
        logIn();
        driver.tap("_headbtn");
        driver.step(1);
    }

    // One second suits a panel that opens; the callers that look for a passing message give 0.2,
    // so that they look soon after the press.
    void tapAndWait(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }
};

/// The head button of the seat where that player sits.
inline engine::Node* headOfSeat(Driver& driver, int seat) {
    // Each seat has a head button of the same name, so the name alone does not tell the seats
    // apart. The seat is found by climbing from the button through its ancestors to a
    // PlayerStatusNode with the wanted number; a status node of another seat does not end the
    // climb.
    for (const auto& node : driver.tree()) {
        if (node->name() != "onClickHead") continue;
        for (const engine::Node* up = node; up; up = up->parent()) {
            const auto* status = dynamic_cast<const PlayerStatusNode*>(up);
            if (status && status->getSeat() == seat) return node;
        }
    }
    // Reached when no button matched. The message lists the seats that do exist: with players at 1
    // and 2 and seat 4 wanted it reads "no head at seat 4; seats 1 2".
    std::string seats;
    for (const auto& node : driver.tree()) {
        if (const auto* status = dynamic_cast<const PlayerStatusNode*>(node.get()))
            seats += fmt::format(" {}", status->getSeat());
    }
    throw Driver::Error(fmt::format("no head at seat {}; seats{}", seat, seats));
}

// Runs the profile tests at several screen widths. The width is wanted in the constructor, which
// works because googletest sets the parameter before it builds the fixture.
class OwnProfileAtWidth : public testing::WithParamInterface<int>, public OwnProfile {
protected:
    OwnProfileAtWidth() : OwnProfile(static_cast<float>(GetParam())) {}
};

TEST_P(OwnProfileAtWidth, TheMenuHeadShowsTheFiguresOfTheRole) {
    // The record has to be in place before the login. 50 won of 200 played gives a plain 25%, and
    // the two derived shares below build on the same pair of numbers.
    servers.player().handsPlayed = 200;
    servers.player().handsWon = 50;
    servers.player().tournamentsPlayed = 7;
    servers.player().sngWins = 1;
    openFromMenu();
    // A count of exactly one also catches a panel that reports its opening twice, for instance by
    // being built a second time.
    EXPECT_EQ(servers.login().requests().count<Proto::stProfileOpenedC>(), 1);
    EXPECT_EQ(servers.login().requests().last<Proto::stProfileOpenedC>()->account.view(), servers.player().account);
    EXPECT_THAT(java.analyticsEvents(), testing::Contains("OpenMainUserInfo"));
    EXPECT_EQ(driver.text("_totalgameTimes"), "200");
    EXPECT_EQ(driver.text("_winRate"), "25%");
    // Shares are cut to whole per cents, not rounded. 125 of 200 is 62.5 and shows 62; 87.5 of 200
    // is 43.75 and shows 43, where rounding would give 44.
    EXPECT_EQ(driver.text("innum"), "62%");     // (200 + 50) / 2 of 200
    EXPECT_EQ(driver.text("openrate"), "43%");  // (200 + 150) / 4 of 200
    EXPECT_EQ(driver.text("matchs"), "7");
    EXPECT_EQ(driver.text("winners"), "1");
    EXPECT_EQ(driver.text("charID"), std::to_string(servers.player().charID));
    EXPECT_EQ(driver.text("m_viplabel"), "1");
    EXPECT_EQ(driver.get<CardNode>("_Card1")->drawnCard(), 0x39);
    // Only the form "x/y" is checked here, not the two numbers.
    EXPECT_EQ(driver.text("_currentNum").find('/') != std::string::npos, true);
    // The width is part of the picture's name, so that the runs at different widths do not
    // overwrite one another.
    saveScreen(fmt::format("own_profile_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, OwnProfileAtWidth, testing::Values(960, 1136, 1400));

// Takes TableJourney as it is, for a test that has to play real hands before it looks at the
// profile.
class OwnRecord : public TableJourney {};

TEST_F(OwnRecord, TheHandsPlayedAtATableCountInTheProfile) {
    servers.player().handsPlayed = 200;
    servers.player().handsWon = 50;
    // He checks the first hand down to a pair of aces, and folds the second.
    sitDown({.button = 1,
             .playerCards = "As Kd",
             .board = "Ah 7c 2d 9s 3h",
             .opponents = {{.seat = 2, .cards = "Qs Qd"}, {.seat = 3, .cards = "Js Jd"}},
             .hands = 2});
    // The same button calls and checks.
    for (int street = 0; street < 4; ++street) {
        // Four passes: the call before the flop, then a check on the flop, the turn and the river.
        // Each pass waits for the buttons first, since a press outside the player's turn would
        // find nothing to act on.
        waitForButtons();
        press("onCheck");
    }
    waitForSettlement();
    // Both conditions are needed. One settled hand alone is also true in the pause before the next
    // deal, when there is nothing to fold yet.
    waitFor(
        "the second hand", [this] { return table().handsSettled() == 1 && table().hand(); }, 30);
    waitForButtons();
    press("onFold");
    waitFor(
        "the second settlement", [this] { return table().handsSettled() == 2; }, 60);
    chooseFromMenu("onLeave");
    // The question is tapped away only if it appears, so the test works whether or not leaving at
    // this moment needs a confirmation.
    if (driver.hasText("确认")) driver.tapText("确认");
    waitForScene(SceneType::MainMenu);
    // The profile is opened only after the return to the menu, so the figures must have been
    // carried over from the table without a new login.
    driver.tap("_headbtn");
    driver.step(1);
    EXPECT_EQ(driver.text("_totalgameTimes"), "202");
    EXPECT_EQ(driver.text("_winRate"), "25%");  // 51 of 202; without the hand won, 24%
}

TEST_F(OwnProfile, ARecordOfMoreHandsWonThanPlayedShowsNoNegativeShare) {
    // Billions of per cent, more than an int holds.
    servers.player().handsPlayed = 61;
    // This value fits an unsigned 32-bit number but not a signed one. 4,000,000,000 times 100 over
    // 61 is about 6.56 billion per cent, while an int ends at 2,147,483,647, so a careless
    // conversion would show as a minus sign.
    servers.player().handsWon = 4'000'000'000;
    openFromMenu();
    EXPECT_EQ(driver.text("innum"), "100%");
    // Only innum is pinned to an exact text; for all three shares the rule is that no minus sign
    // may appear.
    for (const char* share : {"_winRate", "innum", "openrate"}) {
        EXPECT_FALSE(driver.text(share).starts_with('-')) << share << " shows " << driver.text(share);
    }
    EXPECT_TRUE(LogWatch::contains("a record counts 4000000000 of 61 hands played"));
}

TEST_F(OwnProfile, TheCharmOfAnEventIsTheOwnRolesAndTheLastItemBoughtShows) {
    openFromMenu();
    Proto::stCharm charm;
    // A negative charm is a legal value: it has to reach both the label and the stored role with
    // its sign.
    charm.charm = -3;
    servers.login().send(charm);
    driver.step(1);
    EXPECT_EQ(driver.text("lovlinum"), "-3");
    EXPECT_EQ(+clientState().role().charm, -3);

    // The three items follow one another on the same open panel. The middle one has no picture and
    // must make the sprite disappear, and the last one must bring it back with a new picture.
    for (const auto& [id, picture, visible] : {std::tuple(121, "chongzhi2.png", true), std::tuple(107, "", false),
                                               std::tuple(103, "jewel_pic_3a.png", true)}) {
        // The id is stored before the event is posted, because the panel reads it while answering.
        // No step lies between the event and the checks, so the redraw has to happen during the
        // post itself.
        clientState().setLastBuyId(static_cast<std::uint8_t>(id));
        postEvent(Event::RoleDataRefreshed);
        EXPECT_EQ(driver.find("daojuSprite") != nullptr, visible) << id;
        if (visible) {
            EXPECT_EQ(driver.get("daojuSprite")->pictureName(), picture);
        }
        if (id == 121) saveScreen("own_profile_last_bought");
    }
}

// Level 2 and half of it fill half the ring in the third set of pictures; past the last level the ring is full at once.
TEST_F(OwnProfile, TheVipRingTakesItsPicturesAndValueFromTheProgress) {
    openFromMenu();
    // The scores go up and then down on one open panel, so the ring must also return to the
    // pictures of a lower set. 100000 lies past the last level and shows 100 rather than a larger
    // share.
    for (const auto& [score, set, percent] :
         {std::tuple(10000, 3, 50), std::tuple(100000, 3, 100), std::tuple(2500, 2, 50), std::tuple(0, 1, 0)}) {
        // Gold bought is held at zero, so that the master score is the only thing that differs
        // between the passes.
        clientState().set_buyGoldNow(0);
        clientState().set_masterScoreNow(score);
        postEvent(Event::VipHeadFrames);
        driver.step(2);
        const auto* ring = driver.get<engine::Progress>("progressVip");
        EXPECT_EQ(ring->pictureName(), fmt::format("general1_Vipprogress{}.png", set)) << score;
        EXPECT_EQ(driver.get("vipLogo")->pictureName(), fmt::format("general1_ttfVip{}.png", set)) << score;
        EXPECT_FLOAT_EQ(ring->percent(), static_cast<float>(percent)) << score;
        // The label and the ring are filled from the same progress and must agree.
        EXPECT_EQ(driver.text("ttfVIP"), std::to_string(percent)) << score;
    }
}

TEST_F(OwnProfile, AGuestMayNotChangeHisHeadAndABoundPlayerGetsANewOne) {
    openFromMenu();
    // The flag is changed after the login, so the panel has to look at it when the button is
    // pressed, not when it is built.
    clientState().setHadBound(false);
    tapAndWait("onClick_change_head", 0.2);
    EXPECT_TRUE(driver.hasText("游客无法修改头像，请绑定"));
    // The same script also serves queries for heads, with isget 1, so a request to it proves
    // nothing by itself. Only a last request with isget 0 would mean that the guest's head had
    // been changed.
    EXPECT_TRUE(servers.web().requests("/vorn_sync_kw_changeinfo.php").empty() ||
                servers.web().requests("/vorn_sync_kw_changeinfo.php").back().field("isget") != "0");

    clientState().setHadBound(true);
    tapAndWait("onClick_change_head");
    // The client picks the new head itself. The id is kept here, so that the request and the
    // picture below can be compared with that very choice; 103, for example, must end as
    // small_head103.png.
    const std::string headId = clientState().getHeadId();
    const int id = std::stoi(headId);
    EXPECT_TRUE((id >= 101 && id <= 108) || (id >= 201 && id <= 208)) << id;
    // The request leaves in its own time, so it is polled for. Comparing the id as well keeps an
    // earlier query to the same script from ending the wait.
    waitFor("the head change", [&] {
        const auto changes = servers.web().requests("/vorn_sync_kw_changeinfo.php");
        return !changes.empty() && changes.back().field("headid") == headId;
    });
    driver.step(1);
    EXPECT_EQ(driver.get("m_selfSprite")->pictureName(), fmt::format("small_head{}.png", headId));
    saveScreen("own_profile_new_head");
}

TEST_F(OwnProfile, TheIdCopyWindowCopiesAndStaysOpen) {
    openFromMenu();
    tapAndWait("onKZO");
    saveScreen("id_copy");
    tapAndWait("onSure", 0.2);
    // The second press finds its button only if the window outlived the first one, and the
    // platform must then have been called twice.
    tapAndWait("onSure", 0.2);
    EXPECT_TRUE(driver.hasText("已复制到剪切板"));
    EXPECT_EQ(java.callsOf("copyVorn").size(), 2u);
    EXPECT_TRUE(driver.find("onSure"));
}

// Every dialog that is made asks the others to give way, and the own profile then goes at once.
TEST_F(OwnProfile, ASecondProfileOrANewDialogTakesThePlaceOfTheOpenOne) {
    // The panels are counted among the direct children of the running scene, where the profile is
    // placed.
    openFromMenu();
    const auto panels = [] {
        return std::ranges::count_if(engine::runningScene()->children(), [](const auto& child) {
            return dynamic_cast<const CMainUserInfoLayer*>(child.get()) != nullptr;
        });
    };
    ASSERT_EQ(panels(), 1);
    // Opened through the route, as other screens do it. A count of one could also mean an empty
    // remainder, so a label of the profile is looked up as well.
    routes().account.openOwnProfile();
    driver.step(1);
    EXPECT_EQ(panels(), 1);
    EXPECT_TRUE(driver.find("_totalgameTimes"));

    // Making the dialog is enough; it is not put on the scene here. No step follows, so the
    // profile has to be gone by the time the call returns.
    TwoBtnDialog::create(nullptr, {}, {})->setDesc("?");
    EXPECT_EQ(panels(), 0) << "the profile stayed under the new dialog";
}

TEST_F(OwnProfile, TheNobleButtonOpensThePrivilegesThatATouchBesideThemCloses) {
    openFromMenu();
    tapAndWait("nobleBtn");
    ASSERT_TRUE(driver.findKind<VipGuiZuPanel>());
    EXPECT_TRUE(driver.hasText(std::string("累计充值或积累大师分即可成为贵族。")));
    saveScreen("noble_panel");
    // A point in the corner, beside the panel. The touch closes the privileges but not the profile
    // beneath them, which still answers to its own close button.
    driver.touch({10, 10});
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<VipGuiZuPanel>());
    tapAndWait("CloseBtn");
    EXPECT_FALSE(driver.find("_totalgameTimes"));
}

TEST_F(OwnProfile, ANobleTextWithoutItsTipLeavesThePrivilegesEmpty) {
    // Set before the login, so that whenever the client fetches the file it gets the one without
    // the tip.
    servers.web().answer("/res/noble.xml", "<Root><TipContent/></Root>");
    openFromMenu();
    tapAndWait("nobleBtn");
    ASSERT_TRUE(driver.findKind<VipGuiZuPanel>());
    EXPECT_FALSE(driver.hasText(std::string("累计充值或积累大师分即可成为贵族。")));
    // Without this the missing text would prove little: the file must really have been fetched and
    // found to lack its tip.
    EXPECT_FALSE(servers.web().requests("/res/noble.xml").empty());
}

TEST_F(OwnProfile, TheOwnSeatOpensItAndTheHandRecordAnswersInThreeWays) {
    sitDown({.smallBlind = 5, .opponents = {{.seat = 2, .script = "fold"}}, .hands = 1});
    driver.step(2);
    // Looks up the player's seat afresh on each call. An ASSERT inside a lambda leaves only the
    // lambda, so after a failure here the test itself goes on.
    const auto openOwnProfile = [&] {
        driver.tap(headOfSeat(driver, clientState().getSelfSeat()));
        driver.step(1);
        ASSERT_TRUE(driver.findKind<CMainUserInfoLayer>());
    };
    openOwnProfile();
    saveScreen("own_profile_at_table");
    tapAndWait("btn_card_history", 0.2);
    // The first hand is still running, so nothing has been recorded yet and a message takes the
    // place of the history.
    EXPECT_TRUE(driver.hasText("不存在历史牌局！"));
    tapAndWait("CloseBtn");

    waitForSettlement();
    // The settlement alone is not enough: the history is filled when the picture of the hand is
    // stored, so the test waits for the list itself.
    waitFor("a screenshot of the hand", [] { return !clientState().battleHistory().empty(); });
    openOwnProfile();
    tapAndWait("btn_card_history");
    EXPECT_TRUE(driver.findKind<GameHistory>());
    tapAndWait("CloseBtn");

    // Only the client's room type changes; the table and its recorded hand stay as they were. The
    // refusal therefore comes from the type of room and not from an empty history.
    clientState().roomInfo().roomType = Proto::ServerRoomType::SitAndGo;
    openOwnProfile();
    tapAndWait("btn_card_history", 0.2);
    EXPECT_TRUE(driver.hasText("比赛牌局中不存在历史牌局！"));
    EXPECT_FALSE(driver.findKind<GameHistory>());
}

TEST(MasterLevel, ARowThatNeedsNoScoreShowsNoProgress) {
    // A level that needs nothing would mean a division by zero; the rule is to answer 0.
    EXPECT_EQ(MasterLevelView::percentOf(50, 0), 0);
    EXPECT_EQ(MasterLevelView::percentOf(99, 100), 99);
}

}  // namespace

namespace {

TEST_F(OwnProfile, TheRenamePathAndTheSafeBoxOnlyATestReaches) {
    openFromMenu();
    auto* panel = driver.findKind<CMainUserInfoLayer>();
    ASSERT_TRUE(panel);
    // Called directly, without a button. The safe opens as a panel of its own and must go on the
    // back key before the rename begins.
    panel->onPressSafeCase();
    driver.step(1);
    ASSERT_TRUE(driver.findKind<MoneyBank>());
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<MoneyBank>());
    auto* field = Veziv::UI::TextFiled::getIntance();
    // The shared text field reports to the receiver set here, so it is set before each show, also
    // for the second try below.
    field->m_pCurrentEvent = panel;
    field->show();
    // Nineteen letters are over the limit. The name is refused with a message and must not be
    // sent, which the count of one request further down confirms.
    driver.type(std::string(19, 'n'));
    driver.step(0.2);
    EXPECT_TRUE(driver.hasText("名字太长了"));
    field->m_pCurrentEvent = panel;
    field->show();
    driver.type("新名字");
    driver.step(1);
    EXPECT_EQ(servers.login().requests().count<Proto::stChangeNameC>(), 1);
    EXPECT_EQ(clientState().role().roleName.view(), "新名字");
    // An accepted rename also takes the profile away.
    EXPECT_FALSE(driver.findKind<CMainUserInfoLayer>());
}

}  // namespace

namespace {

TEST_F(OwnProfile, ThePhoneAccountShowsTheMasterLevelOfTheOwnRecord) {
    Settings::shared()->channelType = ChannelType_Kw;
    logIn();
    driver.step(2);
    Proto::stRoleMainData own = clientState().role();
    // The level is looked up in the store of role records under the platform's id, so the player's
    // own record is given that id before it is pushed.
    own.account = clientState().getVornID();
    own.masterScore = 650;  // Past the first three levels, 50 of 500 into the fourth.
    clientState().PushOtherRoleData(own);
    driver.tap("_headbtn");
    driver.step(1);
    // Levels count from 0, so the fourth one is LV3. The first three take 600 of the 650 points;
    // the remaining 50 of 500 fill the bar to 10%.
    EXPECT_EQ(driver.text("_labelLV"), "LV3");
    EXPECT_FLOAT_EQ(driver.get<engine::Progress>("_progressMaster")->percent(), 10);
    saveScreen("own_profile_master_level");
}

TEST_F(OwnProfile, ALevelThatNeedsNoScoreShowsAnEmptyBarAndDarkStars) {
    Settings::shared()->channelType = ChannelType_Kw;
    logIn();
    driver.step(2);
    // Replaces the level table with two rows. 150 points pass the 100 of the first and leave 50 in
    // the second, which needs 0, so the bar has no share to compute and stays at 0.
    tableConfig::getInstance()->tableMasterLevel_loadData(
        "<Root><level><l lv='0' needexp='100'/><l lv='1' needexp='0' star='1'/></level></Root>");
    Proto::stRoleMainData own = clientState().role();
    own.account = clientState().getVornID();
    own.masterScore = 150;  // Past the first level and into the last, which needs nothing.
    clientState().PushOtherRoleData(own);
    driver.tap("_headbtn");
    driver.step(1);
    EXPECT_EQ(driver.text("_labelLV"), "LV1");
    EXPECT_FLOAT_EQ(driver.get<engine::Progress>("_progressMaster")->percent(), 0);
    // The last row carries star='1', and all five pictures must still be the dark one.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(driver.get(fmt::format("_star{}", star))->pictureName(), "star_an.png") << star;
}

}  // namespace

namespace {

/// The platform's own login, which only a test sets: the own profile lists the own photos.
class OwnPhotos : public Stage {
protected:
    // There is no login here as in a Journey, so the picture sheets and the routes that a panel
    // relies on are loaded by hand.
    OwnPhotos() {
        loadSheets();
        fillRoutes();
        Settings::shared()->channelType = ChannelType_None;
    }
};

TEST_F(OwnPhotos, TheStripOpensTheViewerOnTheTappedPhoto) {
    // A reference to the platform's own user, so the fields set here are what the profile reads
    // when it opens.
    auto& own = *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    own.id = "vorn1000";
    own.smallPhotos = {"photos/small_0.jpg", "photos/small_1.jpg", "photos/small_2.jpg"};
    own.largePhotos = {"photos/large_0.jpg", "photos/large_1.jpg", "photos/large_2.jpg"};
    CMainUserInfoLayer::ShowMainUserInfoLayer(nullptr);
    driver.step(1);
    std::vector<engine::Node*> strip;
    for (const auto& node : driver.tree()) {
        if (node->name() == "photoCell") strip.push_back(node);
    }
    // Stops the test before the third entry is used. Cells are collected in tree order, so index 2
    // stands for the third photo.
    ASSERT_EQ(strip.size(), 3u);
    driver.tap(strip[2]);
    driver.step(1);
    const auto* viewer = driver.findKind<CPhotoViewer>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->pages().size(), 3u);
    EXPECT_EQ(viewer->currentPage(), 2);
}

// The viewer as the dealer's card opens it, past the last photo; it goes on the back key and when the table plays
// itself, and a single photo cannot be swiped away.
TEST_F(OwnPhotos, TheViewerKeepsItsStartInRangeAndClosesOnTheBackKeyAndOnAutoPlay) {
    // Three small photos but two large ones: the number of pages follows the small list, and the
    // last page has no large entry of its own.
    stVornUserData user;
    user.smallPhotos = {"photos/small_0.jpg", "photos/small_1.jpg", "photos/small_2.jpg"};
    user.largePhotos = {"photos/large_0.jpg", "photos/large_1.jpg"};
    const auto open = [&](int index) {
        const auto viewer = CPhotoViewer::create(user, index);
        engine::runningScene()->addChild(viewer);
        driver.step(1);
        return viewer;
    };
    // A start of 5 with pages 0 to 2 is drawn back to 2. Only the large photo of the page on show
    // may be asked for at once, so page 0 has not asked yet.
    auto viewer = open(5);
    EXPECT_EQ(viewer->currentPage(), 2);
    EXPECT_TRUE(viewer->pages()[2]->hasAskedForLargePhoto());
    EXPECT_FALSE(viewer->pages()[0]->hasAskedForLargePhoto());
    driver.back();
    driver.step(0.1);
    EXPECT_FALSE(driver.findKind<CPhotoViewer>()) << "the back key";

    viewer = open(0);
    postEvent(Event::AutoPlayBegan);
    driver.step(0.1);
    EXPECT_FALSE(driver.findKind<CPhotoViewer>()) << "the auto-play mask";

    user.smallPhotos.resize(1);
    viewer = open(0);
    ASSERT_EQ(viewer->pages().size(), 1u);
    // A drag of 700 units to the left, which would turn the page if there were a second one.
    driver.drag({900, 320}, {200, 320});
    driver.step(1);
    EXPECT_EQ(viewer->currentPage(), 0);
    EXPECT_TRUE(driver.findKind<CPhotoViewer>());
}

}  // namespace
