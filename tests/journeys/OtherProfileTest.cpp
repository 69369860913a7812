// Another player's profile, from the friend strip and from a seat, with its photos, reports and collusion report.
#include "account/profile/CPhotoViewer.h"
#include "account/profile/OthersInfoLayer.h"
#include "account/profile/ShuanghuangLayer.h"
#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/MenuItem.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Role.h"
#include "proto/Social.h"
#include "standin/world/PlatformUsers.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "support/LogWatch.h"
#include "table/seat/PlayerStatusNode.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

class OtherProfile : public Journey {
protected:
    using Journey::Journey;

    void tapAndWait(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }

    /// Opens the profile of the first friend of the main menu's strip.
    void openFriend() {
        logIn();
        driver.step(2);
        for (const auto& node : driver.tree()) {
            // The strip's items are told from the rest of the menu by kind and height: the first
            // menu item whose box starts below 150 is taken as the first friend.
            if (dynamic_cast<engine::MenuItem*>(node.get()) && node->parent() && node->worldBox().y < 150) {
                driver.tap(node);
                break;
            }
        }
        driver.step(2);
        // A fatal assertion compiles only in a function that returns void, so the panel cannot be
        // handed back from here.
        ASSERT_TRUE(driver.findKind<OthersInfoLayer>());
    }

    engine::Node* headOfSeat(int seat) {
        for (const auto& node : driver.tree()) {
            if (node->name() != "onClickHead") continue;
            // Every seat's head bears the same name, so the seat is learnt by climbing to the
            // PlayerStatusNode above it.
            for (const engine::Node* up = node; up; up = up->parent()) {
                const auto* status = dynamic_cast<const PlayerStatusNode*>(up);
                if (status && status->getSeat() == seat) return node;
            }
        }
        throw Driver::Error(fmt::format("no head at seat {}", seat));
    }

    /// At a table of the player and two regulars, with the profile of the one at seat 2 open.
    void openAtSeat() {
        sitDown({.smallBlind = 5, .opponents = {{.seat = 2}, {.seat = 3}}, .hands = 0});
        driver.step(2);
        driver.tap(headOfSeat(2));
        driver.step(1);
        ASSERT_TRUE(driver.findKind<OthersInfoLayer>());
    }

    std::vector<standin::WebRequest> masterRequests() { return servers.web().requests("/kw_master.php"); }
    // Good only while the client state holds that seat's player, so tests that call reset() copy
    // the charID first.
    const PlayerData& seated(int seat) { return *clientState().getPlayer(seat); }
};

class OtherProfileAtWidth : public testing::WithParamInterface<int>, public OtherProfile {
protected:
    // The width reaches Journey through the constructors that OtherProfile inherits.
    OtherProfileAtWidth() : OtherProfile(static_cast<float>(GetParam())) {}
};

TEST_P(OtherProfileAtWidth, AFriendOfTheStripShowsHisNameFiguresAndMasterRank) {
    openFriend();
    const auto* panel = driver.findKind<OthersInfoLayer>();
    const std::string id = panel->user()->id;
    EXPECT_EQ(driver.text("_userName"), panel->user()->nickname);
    EXPECT_GE(servers.login().requests().count<Proto::stFindOtherC>(), 1);
    ASSERT_FALSE(masterRequests().empty());
    EXPECT_EQ(masterRequests().back().field("vornid"), id) << "the master score asked for is the friend's";
    EXPECT_TRUE(driver.find("_findfriend"));
    EXPECT_FALSE(driver.find("_addFriend"));
    // The rank and the arrow are checked only when the strip's first friend is this account; for
    // another friend the test goes on without them.
    if (id == "vorn1001") {
        EXPECT_EQ(driver.text("_rankValue"), "12");
        EXPECT_EQ(driver.get("_upOrDown")->pictureName(), "jiantou_2.png");
    }
    EXPECT_NE(driver.text("totalnum"), "0");
    // The width is part of the name, so the runs at 960, 1136 and 1400 each keep their own
    // picture.
    saveScreen(fmt::format("other_profile_{}", GetParam()));

    const auto photos =
        std::ranges::count(driver.tree(), std::string("photoCell"), [](const auto& n) { return n->name(); });
    EXPECT_EQ(photos, 4);
    driver.tap("photoCell");
    driver.step(2);
    const auto* viewer = driver.findKind<CPhotoViewer>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->pages()[viewer->currentPage()]->hasAskedForLargePhoto());
    saveScreen(fmt::format("photo_viewer_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Widths, OtherProfileAtWidth, testing::Values(960, 1136, 1400));

TEST_F(OtherProfile, ThePhotoViewerSwipesFitsAndClosesOnATap) {
    openFriend();
    auto strip = std::vector<engine::Node*>();
    for (const auto& node : driver.tree())
        if (node->name() == "photoCell") strip.push_back(node);
    ASSERT_EQ(strip.size(), 4u);
    // Pages count from 0 in the order of the strip, so the second cell has to open page 1.
    driver.tap(strip[1]);
    driver.step(2);
    auto* viewer = driver.findKind<CPhotoViewer>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->currentPage(), 1);
    // A large photo of 1280 by 720 fits the height of 640 at the smaller of the two scales.
    const auto* large = viewer->pages()[1]->find("largePhoto");
    waitFor("the large photo", [&] { return large->isVisible(); });
    // 1136 / 1280 is 0.8875 and 640 / 720 is about 0.8889, so the width decides and the photo
    // stands 639 high.
    EXPECT_FLOAT_EQ(large->scaleX(), std::min(1136.f / 1280.f, 640.f / 720.f));
    saveScreen("photo_viewer_large");

    // A swipe of 700 to the left moves one page on, from 1 to 2, and the large photo of the new
    // page is asked for only through that move.
    driver.drag({900, 320}, {200, 320});
    driver.step(1);
    EXPECT_EQ(viewer->currentPage(), 2);
    EXPECT_TRUE(viewer->pages()[2]->hasAskedForLargePhoto());
    driver.touch({568, 320});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CPhotoViewer>());
    EXPECT_TRUE(driver.findKind<OthersInfoLayer>());
}

TEST_F(OtherProfile, FollowLeadsToTheFriendsTable) {
    openFriend();
    // Copied before the tap, so the comparison does not depend on the panel still being there.
    const std::string id = driver.findKind<OthersInfoLayer>()->user()->id;
    driver.tap("_findfriend");
    driver.step(0.2);
    ASSERT_EQ(servers.login().requests().count<Proto::stFollowFriendC>(), 1);
    EXPECT_EQ(servers.login().requests().last<Proto::stFollowFriendC>()->account.view(), id);
    waitFor(
        "the friend's table", [] { return currentScene() == SceneType::Table; }, 30);
}

TEST_F(OtherProfile, AFriendIsGivenAGiftWhileGiftsAreLeft) {
    openFriend();
    const std::string id = driver.findKind<OthersInfoLayer>()->user()->id;
    EXPECT_EQ(driver.find("_times")->shownText(), "5 次");
    tapAndWait("m_onGift", 0.2);
    ASSERT_EQ(servers.login().requests().count<Proto::stGiveGiftC>(), 1);
    EXPECT_EQ(servers.login().requests().last<Proto::stGiveGiftC>()->receiver.view(), id);
    // The client counts nothing itself: the count shown comes back with the role data.
    EXPECT_EQ(servers.login().sent().count<Proto::stFreshRole>(), 1);
    EXPECT_EQ(driver.find("_times")->shownText(), "4 次");
    // Set on the client alone. The request count staying at 1 shows that the client refuses the
    // gift itself, without asking the server.
    clientState().giftsLeft = 0;
    tapAndWait("m_onGift", 0.2);
    EXPECT_EQ(servers.login().requests().count<Proto::stGiveGiftC>(), 1);
    EXPECT_TRUE(driver.hasText("今日赠送次数已用完"));
}

// Every dialog that is made asks the others to give way, and the profile then goes at once.
TEST_F(OtherProfile, ANewDialogTakesThePlaceOfTheOpenProfile) {
    openFriend();
    const auto profiles = [] {
        int count = 0;
        // Walks the scene's children directly, so a profile that was only made invisible would
        // still be counted. It is a std::function because the lambda calls itself.
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            count += dynamic_cast<const OthersInfoLayer*>(&node) != nullptr;
            for (const auto& child : node.children()) visit(*child);
        };
        visit(*engine::runningScene());
        return count;
    };
    ASSERT_EQ(profiles(), 1);
    // No step follows before the count, so the profile has to be gone by the time create() and
    // setDesc() return.
    TwoBtnDialog::create(nullptr, {}, {})->setDesc("?");
    EXPECT_EQ(profiles(), 0) << "the profile stayed, hidden, under the new dialog";
}

TEST_F(OtherProfile, ASecondProfileOnTheSameParentAndAUserWithoutTheGameAreRefused) {
    openFriend();
    auto* platform = CVornGenerate::sharedVornGenerate();
    // Another user than the one shown, so the refusal comes from the open panel and not from
    // asking for the same player twice.
    OthersInfoLayer::showOtherinfoLayer(nullptr, platform->GetVornUserData(People::kOthers[1].id), 0);
    driver.step(1);
    int open = 0;
    for (const auto& node : driver.tree()) open += dynamic_cast<OthersInfoLayer*>(node.get()) != nullptr;
    EXPECT_EQ(open, 1);
    // The first panel has to be closed here; otherwise the stranger below could be refused because
    // of it and not because his game is not installed.
    tapAndWait("CloseBtn");
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());

    stVornUserData stranger;
    stranger.id = "vorn1017";
    stranger.installed = false;
    OthersInfoLayer::showOtherinfoLayer(nullptr, &stranger, 0);
    driver.step(1);
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
}

TEST_F(OtherProfile, ASeatShowsTheTablesNameAndEachReportCarriesItsReasonAndTheId) {
    openAtSeat();
    EXPECT_EQ(driver.text("_userName"), seated(2).nickName);
    saveScreen("other_profile_at_table");
    for (const auto& [button, reason] : {std::pair("onSexTouXiang", Proto::ReportReason::IndecentHead),
                                         {"onShiyongwaigua", Proto::ReportReason::Cheating},
                                         {"onRumaTaren", Proto::ReportReason::Insults}}) {
        // The first pass uses the panel that openAtSeat() left open. Each report closes it, so the
        // later passes open it again from the seat.
        if (!driver.findKind<OthersInfoLayer>()) {
            driver.tap(headOfSeat(2));
            driver.step(1);
        }
        tapAndWait("jubaoBtn", 0.2);
        EXPECT_FALSE(driver.find("effectpanel"));
        if (reason == Proto::ReportReason::IndecentHead) saveScreen("other_profile_reasons");
        tapAndWait(button);
        const auto report = servers.room().requests().last<Proto::stReportC>();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->reason, reason);
        // A single report carries the bare number as text, while the collusion report puts a comma
        // after every id.
        EXPECT_EQ(report->ids.view(), std::to_string(seated(2).charID));
        EXPECT_FALSE(driver.findKind<OthersInfoLayer>()) << "a report closes the profile";
    }
    EXPECT_EQ(servers.room().requests().count<Proto::stReportC>(), 3);
}

TEST_F(OtherProfile, ASeatedRegularsVipStandingFollowsHisRoleFromTheRoomServerToo) {
    // A seat asks for its player's role by id, which at a table goes to the room server.
    sitDown({.smallBlind = 5, .opponents = {{.seat = 2}}, .hands = 0});
    driver.step(2);
    const Proto::CharID regular = seated(2).charID;
    // Nobody opens a profile in this test, so the request comes from the seat itself.
    ASSERT_GE(servers.room().requests().count<Proto::stFindOtherC>(), 1);
    const auto vip = servers.room().sent().last<Proto::stOtherVipHead>();
    ASSERT_TRUE(vip) << "the room server follows the role with the VIP standing";
    EXPECT_EQ(+vip->charID, regular);
    const auto* role = clientState().GetOtherRoleData(regular);
    ASSERT_TRUE(role);
    // The unary plus turns each field into a plain value before the assertion takes it by
    // reference. Equal scores show that the standing and the stored role speak of the same player.
    EXPECT_EQ(+vip->masterScore, +role->masterScore);
}

TEST_F(OtherProfile, AReportBeforeTheRoleHasComeNamesThePanelsId) {
    // Neither server answers the request for the role, so the panel stays without role data
    // however it asks.
    servers.room().ignore(Proto::stFindOtherC::id);
    servers.login().ignore(Proto::stFindOtherC::id);
    openAtSeat();
    const auto charId = seated(2).charID;
    // Empties the client state under the open panel, which leaves the panel's own id as the one to
    // report.
    clientState().reset(false);
    tapAndWait("jubaoBtn", 0.2);
    tapAndWait("onSexTouXiang");
    const auto report = servers.room().requests().last<Proto::stReportC>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->ids.view(), std::to_string(charId));
}

TEST_F(OtherProfile, TheCollusionReportWantsTwoAndTicksTheReportedPlayerOnce) {
    openAtSeat();
    tapAndWait("jubaoBtn", 0.2);
    tapAndWait("onShuanghuang");
    auto* dialog = driver.findKind<ShuanghuangLayer>();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->players().size(), 2u);
    // The reported player heads the list and is ticked from the start, so pressing OK at once
    // finds one player, one short of the two needed.
    EXPECT_EQ(dialog->players()[0].charId, seated(2).charID);
    saveScreen("collusion_report");
    tapAndWait("onOk", 0.2);
    EXPECT_TRUE(driver.hasText("对不起，请选择至少两名玩家进行举报！"));

    auto* table = dynamic_cast<engine::TableView*>(dialog->find("bgSprite")->children().back().get());
    ASSERT_TRUE(table);
    const auto tapRow = [&](int index) {
        driver.tap(table->cellInView(index));
        driver.step(0.2);
    };
    // Untick the reported player and tick the other: a rebuilt row must not tick him again.
    tapRow(0);
    tapRow(1);
    // One player is ticked at this point. If rebuilding the rows ticked the reported player again
    // there would be two, and the next OK would send a report instead of showing the message.
    table->reload();
    driver.step(0.2);
    tapAndWait("onOk", 0.2);
    EXPECT_TRUE(driver.hasText("对不起，请选择至少两名玩家进行举报！"));
    tapRow(0);
    tapAndWait("onOk");
    const auto report = servers.room().requests().last<Proto::stReportC>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->reason, Proto::ReportReason::Collusion);
    // The ids stand in the order of ticking, not of the rows: seat 3 was ticked first, and seat 2
    // was ticked again after it.
    EXPECT_EQ(report->ids.view(), fmt::format("{},{},", seated(3).charID, seated(2).charID));
    EXPECT_FALSE(driver.findKind<ShuanghuangLayer>());
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
}

TEST_F(OtherProfile, AGirlsRowHasTheGirlsFrame) {
    logIn();
    driver.step(2);
    ShuanghuangCell cell;
    const stVornUserData* girl = CVornGenerate::sharedVornGenerate()->GetVornUserData(People::kOthers[0].id);
    ASSERT_TRUE(girl && girl->isGirl());
    cell.setPorperty({.charId = 1, .name = "x", .platformId = girl->id});
    EXPECT_EQ(cell.find("headIcon")->pictureName(), "deskNew_touxiangkuang_gril.png");
    // An id that the platform does not know gets the boy's frame. The same cell is used again, so
    // the girl's frame must also be replaced.
    cell.setPorperty({.charId = 2, .name = "y", .platformId = "nobody"});
    EXPECT_EQ(cell.find("headIcon")->pictureName(), "deskNew_touxiangkuang_boy.png");
}

}  // namespace

namespace {

TEST_F(OtherProfile, ASeatThatGivesAnAccountTakesTheHeadOfThatAccount) {
    logIn();
    driver.step(1);
    // No platform user is passed, only a character id, a name and an account. The name must be
    // shown as given, while the head has to be looked up by the account.
    OthersInfoLayer::showOtherinfoLayerAndName(nullptr, nullptr, 200002, "老船长", "vorn1002");
    waitFor("the head answer", [&] {
        // The picture's name changes only once the head has arrived, so the wait is on the name
        // and not merely on the node.
        const auto* head = driver.find("m_bigHead");
        return head && head->pictureName().find("headicon/head") != std::string::npos;
    });
    EXPECT_EQ(driver.text("_userName"), "老船长");
    const auto lookups = servers.web().requests("/vorn_sync_kw_changeinfo.php");
    ASSERT_FALSE(lookups.empty());
    EXPECT_EQ(lookups.back().field("kwaccount"), "vorn1002");
}

}  // namespace

namespace {

TEST_F(OtherProfile, AFailedLargePhotoLeavesTheSmallOneAndItsSpinner) {
    // Has to be set before the viewer opens, since turning to a page is what asks for its large
    // photo. The test then opens page 1.
    servers.web().fail("/photos/large_1.jpg", 404);
    openFriend();
    std::vector<engine::Node*> strip;
    for (const auto& node : driver.tree()) {
        if (node->name() == "photoCell") strip.push_back(node);
    }
    ASSERT_EQ(strip.size(), 4u);
    driver.tap(strip[1]);
    driver.step(3);
    const auto* viewer = driver.findKind<CPhotoViewer>();
    ASSERT_TRUE(viewer);
    // Shows that the photo was really requested; without this, an invisible large photo could also
    // mean that nobody had asked for it.
    EXPECT_TRUE(viewer->pages()[1]->hasAskedForLargePhoto());
    EXPECT_FALSE(viewer->pages()[1]->find("largePhoto")->isVisible());
    saveScreen("photo_viewer_failed");
}

}  // namespace

namespace {

/// A player of the nearby list, who is no friend. Only a channel that no build has shows the add button, so the
/// fixture shows it.
class FriendRequest : public OtherProfile {
protected:
    static constexpr std::string_view kStranger = People::kOthers[5].id;

    void SetUp() override {
        logIn();
        driver.step(2);
        clientState().friendRequestsLeft = 3;
    }

    void openStranger() {
        OthersInfoLayer::showOtherinfoLayer(nullptr, CVornGenerate::sharedVornGenerate()->GetVornUserData(kStranger),
                                            0);
        driver.step(0.1);
        auto* panel = driver.findKind<OthersInfoLayer>();
        ASSERT_TRUE(panel);
        panel->find("_addFriend")->setVisible(true);
    }

    bool mayAsk() { return driver.get<engine::Button>("_addFriend")->isEnabled(); }
    /// What "mm:ss" of the countdown says.
    int secondsLeft() {
        const std::string text = driver.text("countDown");
        // "01:59" gives 1 * 60 + 59 = 119. A text of any other length gives -1, which no expected
        // range contains.
        return text.size() == 5 ? std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3)) : -1;
    }
};

TEST_F(FriendRequest, ARequestCountsDownTwoMinutesAndOutlivesThePanel) {
    openStranger();
    ASSERT_TRUE(mayAsk());
    EXPECT_FALSE(driver.find("countDown"));
    driver.tap("addFriend");
    driver.step(0.1);
    const auto request = servers.login().requests().last<Proto::stAddFriendC>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->account.view(), kStranger);
    // The message needs the character id as well as the account, and the client finds it in the
    // role data stored under that account.
    EXPECT_EQ(+request->charID, +clientState().GetOtherRoleData(std::string(kStranger))->charID);
    EXPECT_EQ(clientState().friendRequestsLeft, 2);
    // The countdown reads the clock in whole seconds, and logging in took a number of frames that the sockets
    // decide, so the tenths stepped here may carry it across a second.
    EXPECT_NEAR(secondsLeft(), 120, 1);
    EXPECT_FALSE(mayAsk());
    saveScreen("other_profile_friend_request");

    driver.tap("CloseBtn");
    driver.step(60);
    openStranger();
    // 120 seconds less the 60 stepped while the panel was closed. The start of the countdown is
    // thus kept outside the panel, and a new panel picks it up.
    EXPECT_NEAR(secondsLeft(), 60, 1) << "the countdown runs on while the panel is closed";
    EXPECT_FALSE(mayAsk());
    // Together with the 60 above this makes more than 121 seconds, past the end even when the
    // clock is read a second off.
    driver.step(61.5);
    EXPECT_FALSE(driver.find("countDown"));
    EXPECT_TRUE(mayAsk());
    EXPECT_EQ(servers.login().requests().count<Proto::stAddFriendC>(), 1);
}

TEST_F(FriendRequest, ARequestMade119SecondsAgoHasOneLeftAndOneMade120AgoNone) {
    for (const auto& [ago, shown] : {std::pair(119, "00:01"), {120, ""}}) {
        // Sets the time of the request before the panel opens. 120 - 119 leaves one second, shown
        // as "00:01" with the button disabled; 120 - 120 leaves none, so there is no countdown and
        // the button works.
        clientState().setNrbyTimeNode(std::string(kStranger), System::getCurrTime() - ago);
        openStranger();
        const bool counts = driver.find("countDown") != nullptr;
        EXPECT_EQ(counts ? driver.text("countDown") : "", shown) << ago;
        EXPECT_EQ(mayAsk(), !counts) << ago;
        driver.tap("CloseBtn");
        driver.step(0.1);
    }
}

TEST_F(FriendRequest, NoneIsLeftForTodayOrADealerWithoutAPlatformId) {
    clientState().friendRequestsLeft = 0;
    openStranger();
    driver.tap("addFriend");
    driver.step(0.1);
    EXPECT_TRUE(driver.hasText("今日可用加好友次数已用完！"));
    driver.tap("CloseBtn");
    driver.step(3);

    // A dealer seen by his character alone: the request time and the message both want a platform id.
    clientState().friendRequestsLeft = 3;
    clientState().pushHg(0, {100, 200, 200002});
    // Opened by character id with no platform user, so there is no account under which a request
    // could be sent or its time kept.
    OthersInfoLayer::showOtherinfoLayer(nullptr, nullptr, 200002);
    driver.step(0.1);
    auto* panel = driver.findKind<OthersInfoLayer>();
    ASSERT_TRUE(panel);
    panel->find("_addFriend")->setVisible(true);
    driver.tap("addFriend");
    driver.step(0.1);
    EXPECT_EQ(servers.login().requests().count<Proto::stAddFriendC>(), 0);
    // The refusal must come before the count goes down, or a request that was never sent would use
    // up one of the day's three.
    EXPECT_EQ(clientState().friendRequestsLeft, 3);
    EXPECT_FALSE(driver.find("countDown"));
}

TEST_F(OtherProfile, StoresEmptiedUnderAnOpenPanelLeaveItWhole) {
    openFriend();
    const std::string name = driver.text("_userName");
    const std::string chips = driver.text("_chipNum");
    clientState().reset(false);
    CVornGenerate::sharedVornGenerate()->ClearAll();
    // These events make the panel refresh while the stores are empty; what it shows must not be
    // overwritten with nothing.
    for (const Event event : {Event::OtherRoleDataArrived, Event::VipHeadFrames, Event::RoleDataRefreshed})
        postEvent(event, nullptr);
    driver.step(1);
    EXPECT_EQ(driver.text("_userName"), name);
    EXPECT_EQ(driver.text("_chipNum"), chips) << "the platform user's chips are the panel's copy";
    driver.tap("photoCell");
    driver.step(1);
    const auto* viewer = driver.findKind<CPhotoViewer>();
    ASSERT_TRUE(viewer) << "the photos come from the panel's copy of the user";
    EXPECT_EQ(viewer->pages().size(), 4u);
}

TEST_F(OtherProfile, TheCollusionListOutlivesTheTablesPlayers) {
    // Both ids are copied now, because seated() has no players to read after the reset below.
    openAtSeat();
    const auto reported = seated(2).charID;
    const auto other = seated(3).charID;
    tapAndWait("jubaoBtn", 0.2);
    tapAndWait("onShuanghuang");
    auto* dialog = driver.findKind<ShuanghuangLayer>();
    ASSERT_TRUE(dialog);
    clientState().reset(false);
    CVornGenerate::sharedVornGenerate()->ClearAll();
    auto* table = dynamic_cast<engine::TableView*>(dialog->find("bgSprite")->children().back().get());
    ASSERT_TRUE(table);
    // Forces the rows to be built again after the stores are empty, so they can only come from the
    // dialog's own list.
    table->reload();
    driver.step(0.2);
    // The reported player is still ticked, so one more tick makes two. He therefore comes first in
    // the ids, unlike in the test where he was unticked and ticked again.
    driver.tap(table->cellInView(1));
    driver.step(0.2);
    tapAndWait("onOk");
    const auto report = servers.room().requests().last<Proto::stReportC>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->ids.view(), fmt::format("{},{},", reported, other));
}

TEST_F(OtherProfile, AnEmptyPlatformIdOpensNothing) {
    logIn();
    driver.step(1);
    routes().account.openProfile("");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
    // The log line tells a deliberate refusal from a profile that has merely not appeared yet.
    EXPECT_TRUE(LogWatch::contains("no profile opened for a player without a platform id"));
}

}  // namespace
