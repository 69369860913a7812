// Screens that show other players ask the login server for their role records. Every answer brings VIP data, whose
// event makes each row redraw its frame, so a redraw that asked again would answer itself without end.
#include "account/profile/OthersInfoLayer.h"
#include "common/Routes.h"
#include "common/text/PictureNames.h"
#include "desktop/driver/DriveProtocol.h"
#include "desktop/java/PlatformAnswers.h"
#include "engine/core/Clock.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Role.h"
#include "social/friends/PlayerCell.h"
#include "standin/world/Person.h"
#include "state/player/RoleStore.h"
#include "support/Journey.h"

namespace {

using Proto::stFindOtherC;

class PlayerQueries : public Journey {
protected:
    PlayerQueries() { PlatformAnswers::listCrowd = 12; }
    ~PlayerQueries() override { PlatformAnswers::listCrowd = 0; }

    void open(std::string_view screen) {
        ASSERT_EQ(DriveProtocol{driver}.answer(fmt::format("open {}", screen)), R"({"ok":true})");
        waitFor("the rows", [this] { return rows() > 0; });
        driver.step(1);
    }

    void reachMenu() {
        logIn();
        waitFor("the platform's lists", [] {
            auto* platform = CVornGenerate::sharedVornGenerate();
            return platform->isFriendListFinished() && platform->isNearbyListFinished();
        });
        // The main menu's head list has asked for the same players; those the server does not know go unanswered.
        driver.step(RoleStore::kAnswerWaitSeconds);
        servers.login().requests().clear();
    }

    /// The players whom the rows show.
    std::size_t rows() const {
        std::set<std::string> players;
        for (const auto& node : driver.tree()) {
            if (const auto* row = dynamic_cast<PlayerCell*>(node.get())) players.insert(row->id());
        }
        return players.size();
    }

    /// How often each account has been asked for since the requests were last cleared.
    std::map<std::string, int> asked() {
        std::map<std::string, int> times;
        for (const auto& message : servers.login().requests().of(stFindOtherC::id)) {
            ++times[Proto::read<stFindOtherC>(message)->account.str()];
        }
        return times;
    }

    static int most(const std::map<std::string, int>& times) {
        int highest = 0;
        for (const auto& [account, count] : times) highest = std::max(highest, count);
        return highest;
    }
};

TEST_F(PlayerQueries, EachRowOfAddFriendsAsksForItsPlayerOnce) {
    reachMenu();
    open("AddFriendsPanel");
    driver.step(10);
    const std::map<std::string, int> times = asked();
    EXPECT_EQ(times.size(), rows());
    EXPECT_EQ(most(times), 1) << "requests: " << servers.login().requests().count<stFindOtherC>();
}

TEST_F(PlayerQueries, TheProfileOfAPlayerWhomTheServerDoesNotKnowAsksOnceForHim) {
    reachMenu();
    // One of the crowd nearby: the platform knows him, the login server does not.
    const std::string stranger = CVornGenerate::sharedVornGenerate()->GetVornNearbyListData().back()->id;
    routes().account.openProfile(stranger);
    driver.step(RoleStore::kAnswerWaitSeconds - 1);
    ASSERT_TRUE(driver.findKind<OthersInfoLayer>());
    // Filling the profile and drawing its frame both ask for him, and the failure draws the frame again.
    EXPECT_EQ(asked()[stranger], 1);
}

TEST_F(PlayerQueries, APlayerWhoseAnswerNeverCameIsAskedAgainLater) {
    reachMenu();
    servers.login().ignore(stFindOtherC::id);
    open("AddFriendsPanel");
    driver.back();
    driver.step(1);
    open("AddFriendsPanel");
    EXPECT_EQ(most(asked()), 1) << "asked again while the first answer was awaited";

    driver.back();
    driver.step(RoleStore::kAnswerWaitSeconds);
    open("AddFriendsPanel");
    const std::map<std::string, int> times = asked();
    EXPECT_EQ(times.size(), rows());
    for (const auto& [account, count] : times) EXPECT_EQ(count, 2) << account;
}

TEST_F(PlayerQueries, EachSeatAsksForItsPlayersHeadOnceWhileThePlatformDescribesThePlayers) {
    sitDown();
    driver.step(5);
    std::map<std::string, int> heads;
    for (const standin::WebRequest& request : servers.web().requests()) {
        if (request.field("isget") == "1" && !request.field("kwaccount").empty()) ++heads[request.field("kwaccount")];
    }
    ASSERT_GE(heads.size(), 2u);
    EXPECT_EQ(most(heads), 1) << "heads asked for: " << heads.size();
    // The seats pass their players round as the player sits down, and each keeps his head.
    for (const standin::Person& regular : standin::regulars()) {
        if (heads.contains(regular.account)) {
            EXPECT_TRUE(driver.hasPicture(Tools::smallHeadPicture(std::to_string(regular.headID)))) << regular.account;
        }
    }
}

}  // namespace
