// The bubble and the window for inviting friends and players nearby to the table; nothing in the game opens them yet.
#include "desktop/driver/DriveProtocol.h"
#include "engine/core/Clock.h"
#include "platform/vorn/CVornGenerate.h"
#include "social/invite/InvateDialog.h"
#include "social/invite/InvateGamer.h"
#include "social/share/ShareDialog.h"
#include "state/DataManager.h"
#include "support/Journey.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Sits the player down and opens the invitation window as often as a test needs it.
class Invite : public Journey {
protected:
    // The list of invited players is static and outlives a window, so one test's invitations would
    // otherwise disable buttons in the next.
    void SetUp() override { InvateGamer::s_aInvateUserList.clear(); }

    // The player sits down at the first call alone, so a test can open the window again later. The
    // reference is good while that window is on screen.
    InvateGamer& open() {
        if (!m_in) {
            sitDown();
            m_in = true;
        }
        EXPECT_EQ(DriveProtocol{driver}.answer("open InvateGamer"), R"({"ok":true})");
        driver.step(0.1);
        return *driver.findKind<InvateGamer>();
    }

    // The names in the order of the rows, so the tests check the order too.
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (const auto& row : driver.findKind<InvateGamer>()->rows()) {
            shown.emplace_back(row->find("m_showname")->shownText());
        }
        return shown;
    }

    // Whether this test has already taken the player to the table.
    bool m_in = false;
};

TEST_F(Invite, FriendsWithTheGameAreListedAndANearbyTabWithoutFriends) {
    InvateGamer& window = open();
    saveScreen("invite_window");
    // Two friends sit at the table with the player.
    std::vector<std::string> seated;
    for (const auto& player : clientState().getPlayerList()) seated.push_back(player.nickName);
    EXPECT_THAT(seated, testing::IsSupersetOf({"一对小二", "红桃皇后"}));
    EXPECT_THAT(names(), ElementsAre("江南小雨", "老船长", "阿杰"));
    driver.tap("nearButton");
    driver.step(1);
    // The other players nearby are friends or sit at the table.
    EXPECT_THAT(names(), ElementsAre("薄荷糖", "河牌猎人", "月下独酌"));
    EXPECT_THAT(window.rows(), SizeIs(3));
}

TEST_F(Invite, AnInvitedFriendWaitsFiveMinutesInEveryWindow) {
    std::vector<std::string> picked;
    InvateGamer& window = open();
    window.hide();
    driver.step(0.2);
    // This window is made by hand to pass in a callback, which opening through the driver does not
    // allow. The first one was opened to sit down and is hidden before.
    const auto made = InvateGamer::create([&](stVornUserBaseData* user) { picked.push_back(user->id); });
    engine::runningScene()->addChild(made);
    made->show();
    driver.step(0.5);
    // Clicks the second row. The callback gets the friend, the button goes off, and the invitation
    // is noted in the shared list.
    made->onCellClicked(*made->rows()[1]);
    EXPECT_THAT(picked, ElementsAre("vorn1002"));
    EXPECT_FALSE(made->rows()[1]->isInviteEnabled());
    ASSERT_THAT(InvateGamer::s_aInvateUserList, SizeIs(1));
    made->hide();
    driver.step(0.2);

    const std::int64_t sent = InvateGamer::s_aInvateUserList.front()._clock;
    // The clock is moved to a moment counted from the invitation, not by a fixed sum, because the
    // steps in between have already used some time. If 2 seconds have passed, it advances by 297.
    engine::Clock::advance(static_cast<double>(sent + 299 - engine::Clock::unixSeconds()));
    InvateGamer& again = open();
    EXPECT_FALSE(again.rows()[1]->isInviteEnabled());
    again.hide();
    driver.step(0.1);
    engine::Clock::advance(static_cast<double>(sent + 300 - engine::Clock::unixSeconds()));
    InvateGamer& later = open();
    // At 300 seconds the wait is over: the button is back, and the old entry has been removed from
    // the shared list. At 299 it was still off, although that was a new window.
    EXPECT_TRUE(later.rows()[1]->isInviteEnabled());
    EXPECT_THAT(InvateGamer::s_aInvateUserList, SizeIs(0));
}

TEST_F(Invite, TheBubbleListsFriendsWithTheGameAwayFromTheTableAndAPickClosesIt) {
    // The window is opened just for the seat at the table, then closed so that the bubble stands
    // alone.
    open().hide();
    driver.step(0.2);
    EXPECT_EQ(DriveProtocol{driver}.answer("open InvateDialog"), R"({"ok":true})");
    driver.step(0.5);
    saveScreen("invite_bubble");
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& row : driver.findKind<InvateDialog>()->rows()) {
            names.emplace_back(row->find("m_showname")->shownText());
        }
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("江南小雨", "老船长", "阿杰"));
    EXPECT_FALSE(driver.findKind<InvateDialog>()->find("empty")->isVisible());
    driver.back();
    driver.step(0.2);
    EXPECT_FALSE(driver.findKind<InvateDialog>());

    std::vector<std::string> picked;
    // The bubble closes in two ways: above by going back, and here by a pick, which also hands the
    // friend to the callback.
    const auto bubble = InvateDialog::create([&](stVornUserBaseData* user) { picked.push_back(user->id); });
    bubble->setPosition(engine::runningScene()->size().center());
    engine::runningScene()->addChild(bubble);
    driver.step(0.2);
    driver.tap(bubble->rows()[1]->find("invitebtn"));
    driver.step(0.2);
    EXPECT_THAT(picked, ElementsAre("vorn1002"));
    EXPECT_FALSE(driver.findKind<InvateDialog>());
}

TEST_F(Invite, BothBubblesSayThatThereAreNoFriendsUntilTheListArrives) {
    logIn();
    waitFor("the friend list", [] { return CVornGenerate::sharedVornGenerate()->isFriendListFinished(); });
    // Logging out forgets the friends.
    CVornGenerate::sharedVornGenerate()->ClearAll();
    const auto invite = InvateDialog::create({});
    const auto share = ShareDialog::create({});
    // The share bubble is also an InvateDialog, so both go through the same steps and differ in
    // their text and in the friends they list.
    for (InvateDialog* bubble : {invite.get(), static_cast<InvateDialog*>(share.get())}) {
        bubble->setPosition(engine::runningScene()->size().center());
        engine::runningScene()->addChild(bubble);
    }
    driver.step(0.2);
    for (const auto& [bubble, text] : {std::pair<InvateDialog*, std::string>{invite.get(), "无任何好友！"},
                                       std::pair<InvateDialog*, std::string>{share.get(), "暂无好友"}}) {
        EXPECT_TRUE(bubble->rows().empty());
        EXPECT_TRUE(bubble->find("empty")->isVisible());
        // The message is the last child of the empty node.
        EXPECT_EQ(bubble->find("empty")->children().back()->shownText(), text);
    }
    saveScreen("invite_bubble_empty");
    // Neither bubble is opened again: both are on screen when the list arrives and must fill
    // themselves. The share bubble then has seven rows, more than the friends whom the invitations
    // list.
    CVornGenerate::sharedVornGenerate()->onRequestFriendList();
    waitFor("the friend list again", [&] { return !invite->rows().empty(); });
    EXPECT_THAT(share->rows(), SizeIs(7));
    EXPECT_FALSE(invite->find("empty")->isVisible());
}

}  // namespace
