// Adding friends: requests to players nearby, invitations to friends without the game, twenty rows a page.
#include "account/profile/OthersInfoLayer.h"
#include "desktop/driver/DriveProtocol.h"
#include "desktop/java/PlatformAnswers.h"
#include "engine/core/Clock.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "social/friends/AddFriendsPanel.h"
#include "social/friends/PlayerCell.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/lists/RankPageCell.h"

using testing::ElementsAre;

namespace {

using Proto::stAddFriendC;

// Inherits Journey's constructors so that the two derived fixtures can run the same helpers at
// another window width.
class AddFriends : public Journey {
protected:
    using Journey::Journey;

    // listCrowd is static and would outlive the test that sets it. Resetting it here, even after a
    // failed assertion, keeps the extra friends out of the next test's lists.
    ~AddFriends() override { PlatformAnswers::listCrowd = 0; }

    // Waits for both platform lists before the panel is opened, so the rows do not depend on how
    // fast the lists arrive. The result is dereferenced unchecked: if the panel did not open, the
    // failed EXPECT above does not stop the call.
    AddFriendsPanel& open() {
        logIn();
        waitFor("the platform's lists", [] {
            auto* platform = CVornGenerate::sharedVornGenerate();
            return platform->isFriendListFinished() && platform->isNearbyListFinished();
        });
        EXPECT_EQ(DriveProtocol{driver}.answer("open AddFriendsPanel"), R"({"ok":true})");
        driver.step(1);
        return *driver.findKind<AddFriendsPanel>();
    }

    // Makes no check for visibility. The tests expect the ids of one tab at a time, so the rows of
    // the other tab must not be in the tree.
    std::vector<PlayerCell*> rows() const {
        std::vector<PlayerCell*> found;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<PlayerCell*>(node.get())) found.push_back(row);
        }
        return found;
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> shown;
        for (const auto* row : rows()) shown.push_back(row->id());
        return shown;
    }

    // Throws instead of giving null, so callers can use the reference directly. They ask again
    // after each change, as a redraw may replace the row.
    PlayerCell& row(std::string_view id) const {
        for (auto* found : rows()) {
            if (found->id() == id) return *found;
        }
        throw Driver::Error(fmt::format("no row of {}", id));
    }

    engine::Button& button(PlayerCell& cell, std::string_view name) const {
        return *dynamic_cast<engine::Button*>(cell.find(name));
    }

    // The cell for the next page sits below the rows and the one for the previous page above them,
    // so the view is scrolled there first and given a moment to settle. Any title but the next
    // page's scrolls to the top.
    void tapPageCell(AddFrdPageView& page, std::string_view title) {
        auto& view = page.scrollView();
        title == "下一页" ? view.scrollToBottom() : view.scrollToTop();
        driver.step(0.1);
        driver.tapText(title);
        driver.step(0.5);
    }
};

class NarrowAddFriends : public AddFriends {
protected:
    NarrowAddFriends() : AddFriends(960) {}
};

class WideAddFriends : public AddFriends {
protected:
    WideAddFriends() : AddFriends(1400) {}
};

// Checks no layout by itself; its result is the two saved pictures, one for each tab.
TEST_F(NarrowAddFriends, BothTabsFit) {
    open();
    saveScreen("add_friends_960");
    driver.tap("vornBtn");
    driver.step(1);
    saveScreen("add_friends_invite_960");
}

TEST_F(WideAddFriends, BothTabsFit) {
    open();
    saveScreen("add_friends_1400");
}

TEST_F(AddFriends, NearbyAreThoseWhoAreNoFriendsAndTheFriendsTabThoseWithoutTheGame) {
    open();
    saveScreen("add_friends");
    EXPECT_THAT(ids(), ElementsAre("vorn1006", "vorn1007", "vorn1008", "vorn1009", "vorn1010"));
    EXPECT_EQ(row("vorn1006").find("headframe")->pictureName(), "DZ_touxiangkuang_gril.png");
    EXPECT_EQ(row("vorn1007").find("headframe")->pictureName(), "DZ_touxiangkuang_boy.png");
    EXPECT_TRUE(driver.hasPicture("VipIcongirl.png")) << "the first player nearby is a VIP of the platform";
    // The game's VIPs wear the VIP frame in place of the plain one.
    for (const auto& [id, vip] : {std::pair{"vorn1007", true}, {"vorn1008", true}, {"vorn1009", false}}) {
        EXPECT_EQ(row(id).find("vipHdFmFangNode")->isVisible(), vip) << id;
        // The two frames exclude each other: exactly one of them shows on a row.
        EXPECT_EQ(row(id).find("headframe")->isVisible(), !vip) << id;
    }
    // The ground of a head stays inside its frame, so no ring of another colour shows around it.
    const auto headsInFrames = [&] {
        // Asks for the rows on each call, so the same check serves the nearby tab first and the
        // invitations after the change of tab. Both frames are measured, whichever of them the row
        // shows.
        for (auto* cell : rows()) {
            const float head = cell->find("_icon")->worldBox().width;
            EXPECT_LE(head, cell->find("headframe")->worldBox().width) << cell->id();
            EXPECT_LE(head, cell->find("vipHdFmFangNode")->worldBox().width) << cell->id();
        }
    };
    headsInFrames();
    driver.tap("vornBtn");
    driver.step(1);
    saveScreen("add_friends_invite");
    EXPECT_THAT(ids(), ElementsAre("vorn1017", "vorn1018"));
    headsInFrames();
}

TEST_F(AddFriends, ARequestAndAnInvitationEachWaitTwoMinutes) {
    open();
    const int requestsLeft = clientState().friendRequestsLeft;
    driver.tap(&button(row("vorn1007"), "_addFriend"));
    driver.step(0.2);
    ASSERT_EQ(servers.login().requests().count<stAddFriendC>(), 1);
    const auto sent = servers.login().requests().last<stAddFriendC>();
    EXPECT_EQ(sent->account.view(), "vorn1007");
    // The player is named by the platform account and the character id stays zero. The plus sign
    // turns the field into a plain number for the comparison.
    EXPECT_EQ(+sent->charID, 0);
    EXPECT_EQ(clientState().friendRequestsLeft, requestsLeft - 1);
    EXPECT_FALSE(button(row("vorn1007"), "_addFriend").isEnabled());
    // 0.2 seconds have passed since the tap, and the label still shows the full two minutes.
    EXPECT_EQ(driver.get<engine::Label>("countDown")->shownText(), "02:00");
    driver.step(60);
    EXPECT_EQ(driver.get<engine::Label>("countDown")->shownText(), "01:00");
    // Brings the total to 121.2 seconds, just past the two minutes, so the button works again.
    driver.step(61);
    EXPECT_TRUE(button(row("vorn1007"), "_addFriend").isEnabled());

    driver.tap("vornBtn");
    driver.step(1);
    driver.tap(&button(row("vorn1018"), "_askFriend"));
    driver.step(0.2);
    // An invitation goes through the platform's Java side and not to the login server, so it is
    // looked for among the Java calls.
    ASSERT_THAT(java.callsOf("onRequestShareToUser"), testing::SizeIs(1));
    EXPECT_THAT(java.callsOf("onRequestShareToUser").front(), testing::HasSubstr("vorn1018"));
    EXPECT_FALSE(button(row("vorn1018"), "_askFriend").isEnabled());
    // A row drawn again within the two minutes starts waiting.
    driver.tap("nearbyBtn");
    driver.step(0.2);
    driver.tap("vornBtn");
    driver.step(0.2);
    EXPECT_FALSE(button(row("vorn1018"), "_askFriend").isEnabled());
}

TEST_F(AddFriends, NoRequestIsSentOnceTodaysAreUsedUp) {
    open();
    // Set directly in the client's state, without a message from the server: it is the client's
    // own count that holds the request back.
    clientState().friendRequestsLeft = 0;
    driver.tap(&button(row("vorn1007"), "_addFriend"));
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("今日可用加好友次数已用完！"));
    EXPECT_EQ(servers.login().requests().count<stAddFriendC>(), 0);
}

TEST_F(AddFriends, FortyOneFriendsArePagedAndATapOpensTheUserTheRowShows) {
    // Added to the two friends without the game, vorn1017 and vorn1018, this makes 41: pages of
    // 20, 20 and 1. It has to be set before open, which loads the lists.
    PlatformAnswers::listCrowd = 39;
    AddFriendsPanel& panel = open();
    driver.tap("vornBtn");
    driver.step(1);
    AddFrdPageView& page = panel.pageView(1);
    EXPECT_EQ(page.drawn().size(), 20u);
    tapPageCell(page, "下一页");
    tapPageCell(page, "下一页");
    // Pages count from zero, so two taps from the first page lead to page 2, which holds the one
    // friend left over.
    ASSERT_EQ(page.page(), 2);
    ASSERT_EQ(page.drawn().size(), 1u);
    // A copy, because the lists are about to change and the id is needed afterwards.
    const std::string last = page.drawn().front()->id;

    // The platform learns that most of them have the game meanwhile: the drawn row stays, and shows its user.
    auto* platform = CVornGenerate::sharedVornGenerate();
    for (stVornUserData* user : platform->GetVornFriendListData()) {
        // Of the added friends only vorn8000 stays without the game. With vorn1017 and vorn1018
        // the list shrinks from 41 to 3.
        if (user->id.starts_with("vorn80") && user->id != "vorn8000") user->installed = true;
    }
    postEvent(Event::FriendListArrived);
    driver.step(0.2);
    // The list now ends long before the place this row was drawn for. The tap must open the user
    // the row shows, not one looked up by the old position.
    driver.tap(&row(last));
    driver.step(1);
    ASSERT_TRUE(driver.findKind<OthersInfoLayer>());
    EXPECT_EQ(driver.findKind<OthersInfoLayer>()->user()->id, last);
    driver.back();
    driver.step(1);

    // Going back from beyond the shorter list lands on its last page.
    tapPageCell(page, "上一页");
    // One page back from page 2 would be page 1, but three friends fill page 0 alone, so the view
    // lands there.
    EXPECT_EQ(page.page(), 0);
    EXPECT_EQ(page.drawn().size(), 3u);
}

}  // namespace
