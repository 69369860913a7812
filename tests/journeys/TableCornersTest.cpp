// The widgets around the hand at a cash table: the online-time box, the jackpot's corner and the notice list.
#include "account/profile/OthersInfoLayer.h"
#include "activity/box/GamingRewardNode.h"
#include "common/Routes.h"
#include "common/text/Money.h"
#include "engine/scene/Director.h"
#include "journeys/TableJourney.h"
#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "state/rooms/TableDataManager.h"
#include "support/LogWatch.h"
#include "table/actions/AddChipsButton.h"
#include "table/desk/DesktopLayer.h"

namespace {

// Checks the small widgets beside a running hand by sending the servers' messages and reading back
// labels, pictures and node positions. A box message starts a countdown that the time box and an
// open reward box both follow, jackpot messages change the pool label or send a gain up from a
// seat, and broadcasts fill the notice list. Several tests deal no hands, because the start of a
// hand brings a box message of its own that would replace the one sent here. The last test
// compares the client's limits for blood rooms with those of the server.
class TableCorners : public TableJourney {
protected:
    void sendBox(std::int32_t seconds) {
        Proto::stBoxTime box;
        box.boxIndex = 1;
        box.seconds = seconds;
        servers.room().send(box);
        // Long enough for the message to arrive and for the countdown to take its first step, so
        // the label already shows one second less than was sent.
        driver.step(0.1);
    }
    /// The stand-in's daily tasks all under way, so that only the countdown opens the box.
    void leaveNoTaskToClaim() {
        for (Proto::questItem& task : servers.login().tasks()) {
            // A task that could be claimed would open the box whatever the countdown says. The new
            // progress reaches the client only through tellTasks.
            if (task.state == 0) task.progress = 0;
        }
        servers.login().tellTasks();
        driver.step(0.1);
    }
    std::string boxPicture() const { return std::string(driver.get("timebox")->pictureName()); }
    /// The brightest point of the rows just inside the top and bottom of the countdown's box, which its digits do not
    /// reach: what the digits stand out against.
    int brightestGroundOfTheCountdown() const {
        const engine::Image seen = driver.picture();
        const engine::Rect box = driver.get("timelabel")->worldBox();
        int brightest = 0;
        for (float x = box.x + 1; x < box.right() - 1; x += 2) {
            for (const float y : {box.y + 1, box.top() - 2}) {
                // The box is measured in window units and the picture in pixels, so both axes are
                // scaled. The window counts upwards from the bottom and the picture downwards from
                // the top, hence the turned row.
                const int column = static_cast<int>(x * seen.width() / engine::windowSize().width);
                const int row = seen.height() - 1 - static_cast<int>(y * seen.height() / engine::windowSize().height);
                const engine::Color seenThere = seen.at(column, row);
                // The usual weights for the brightness of red, green and blue, in whole numbers
                // out of 1000, so the result runs from 0 to 255.
                brightest = std::max(brightest, (299 * seenThere.r + 587 * seenThere.g + 114 * seenThere.b) / 1000);
            }
        }
        return brightest;
    }
    PlayerStatusNode* seatNode(int seat) const {
        DesktopLayer* desk = DesktopLayer::current();
        // A seat number of the server is first turned into a place on the screen, since the desk
        // keeps its nodes by place.
        return desk->getPlayerStatusNode(desk->getPosForSeat(seat));
    }
};

TEST_F(TableCorners, TheTimeBoxCountsDownInHoursOrMinutesAndOpensAtNought) {
    auto resting = threeHanded();
    resting.hands = 0;
    sitDown(resting);
    leaveNoTaskToClaim();
    struct Case {
        std::int32_t seconds;
        const char* atOnce;
        const char* aSecondLater;
        const char* picture;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:04 after the first step. 59
    // becomes 00:58, without hours. 0 does not go below nought and shows the open box at once.
    for (const auto& [seconds, atOnce, aSecondLater, picture] :
         {Case{3725, "01:02:04", "01:02:03", "boxclose.png"}, Case{59, "00:58", "00:57", "boxclose.png"},
          Case{0, "00:00", "00:00", "boxopen.png"}}) {
        sendBox(seconds);
        EXPECT_EQ(driver.text("timelabel"), atOnce) << seconds;
        EXPECT_EQ(boxPicture(), picture) << seconds;
        if (seconds == 3725) {
            saveScreen("time_box_closed");
            EXPECT_LT(brightestGroundOfTheCountdown(), 80) << "the countdown stands on the box's bright picture";
        }
        driver.step(1);
        EXPECT_EQ(driver.text("timelabel"), aSecondLater) << seconds;
    }
    EXPECT_TRUE(driver.hasPicture("boxlight.png")) << "an open box glows";
    saveScreen("time_box_open");
    // New seconds must close an open box again, and its glow goes with it.
    sendBox(40);
    EXPECT_FALSE(driver.hasPicture("boxlight.png"));
}

TEST_F(TableCorners, TheBoxOpensOneRewardBoxButNotOverTheRaisePanel) {
    sitDown(threeHanded());
    // Set before the first hand begins, as the box message goes out with the start of a hand.
    table().setBoxSeconds(0);
    waitForButtons();
    ASSERT_EQ(boxPicture(), "boxopen.png") << "the box of the hand's start may be opened";
    press("onRaise");
    ASSERT_TRUE(AddChipsButton::isOpen());
    // The box is open and could be claimed, so only the raise panel can be what stops this tap.
    driver.tap("timebox");
    EXPECT_FALSE(driver.findKind<GamingRewardNode>());
    // A touch away from the panel closes it, after which the same tap on the box works.
    driver.touch({300, 330});
    driver.step(0.2);
    ASSERT_FALSE(AddChipsButton::isOpen());
    press("timebox");
    EXPECT_TRUE(driver.findKind<GamingRewardNode>());

    // The back key closes the reward box before it asks to leave.
    driver.back();
    driver.step(0.5);
    EXPECT_FALSE(driver.findKind<GamingRewardNode>());
    EXPECT_FALSE(driver.hasText("游戏正在进行，现在离开，所下筹码将不予返还。是否离开？"));
}

TEST_F(TableCorners, TheRewardBoxCountsWithTheTimeBoxAndStartsAgainWithEachBoxMessage) {
    auto resting = threeHanded();
    resting.hands = 0;
    sitDown(resting);
    sendBox(3725);
    press("timebox");
    ASSERT_TRUE(driver.findKind<GamingRewardNode>());
    // The box takes the seconds that the label shows, and its own first step at once.
    EXPECT_EQ(driver.text("timelabel"), "01:02:04");
    // The label stands at 3724 after its first step. The reward box begins from there and steps at
    // once to 3723, one second ahead of the label.
    EXPECT_EQ(driver.text("desc1"), "01:02:03");
    driver.step(2);
    EXPECT_EQ(driver.text("desc1"), "01:02:01");

    sendBox(59);
    EXPECT_EQ(driver.text("timelabel"), "00:58");
    // Here both start from the same message, so the lead of one second is gone and both show 58.
    EXPECT_EQ(driver.text("desc1"), "00:58") << "the open box starts again from the new seconds";
    // Counted over the whole tree, because looking for one box would not notice a second one lying
    // on top of it.
    EXPECT_EQ(std::ranges::count_if(
                  driver.tree(),
                  [](const auto& node) { return dynamic_cast<const GamingRewardNode*>(node.get()) != nullptr; }),
              1);
}

TEST_F(TableCorners, TheBoxHidesAtTheEndOfAHandWhenNoneFollows) {
    auto setup = threeHanded();
    setup.hands = 1;
    sitDown(setup);
    waitFor("the box of the hand's start", [&] { return driver.find("timebox"); });
    // Only the start is compared, since a few seconds of the ten minutes have run by the time the
    // hand begins.
    EXPECT_THAT(driver.text("timelabel"), testing::StartsWith("09:5")) << "the ten minutes run from the table's start";
    waitForSettlement();
    waitFor("the box to hide", [&] { return !driver.find("timebox"); });
    EXPECT_FALSE(driver.find("timelabel"));
}

TEST_F(TableCorners, TheJackpotShowsTheLowerHalfOfThePoolAndAWinFliesToTheSeat) {
    sitDown(threeHanded());
    Proto::stBonusInfo pool;
    // The upper half holds 7 and the lower 32 bits hold 1,234,567. Only the lower half may reach
    // the label and the client state.
    pool.amount = (std::int64_t{7} << 32) + 1'234'567;
    servers.room().send(pool);
    waitForText(Utilities::GetMoneyString(1'234'567, 4));
    EXPECT_EQ(clientState().getBounsInfo().amount, 1'234'567);
    saveScreen("jackpot_corner");

    const std::string gain = "+" + Utilities::GetMoneyString(88'000, 3);
    routes().table.showLuckEffect(clientState().getPlayer(2)->charID, 88'000);
    // Half a second is still within the flight, and 1.3 s in all is past it, when the amount
    // appears. Two seconds later it must have gone.
    driver.step(0.5);
    EXPECT_FALSE(driver.hasText(gain)) << "the chips are still in flight";
    driver.step(0.8);
    EXPECT_TRUE(driver.hasText(gain));
    const auto& onTable = routes().table.layer()->children();
    const auto rising = std::ranges::find_if(onTable, [&](const auto& node) { return node->shownText() == gain; });
    ASSERT_NE(rising, onTable.end());
    const engine::Point seat = seatNode(2)->parent()->toWorld(seatNode(2)->position());
    // The seat's position counts within its parent and the text's centre within the text, so both
    // are turned into world points first. Only the sideways distance is compared, as the text
    // moves upwards.
    EXPECT_LT(std::abs((*rising)->toWorld((*rising)->size().center()).x - seat.x), 2) << "it rises from the seat";
    driver.step(2);
    EXPECT_FALSE(driver.hasText(gain));

    routes().table.showLuckEffect(999'999, 88'000);
    driver.step(1.5);
    EXPECT_FALSE(driver.hasText(gain)) << "nobody of that id sits here";
}

TEST_F(TableCorners, AJackpotAwardFliesToTheOwnSeatWhenHisWinIsCheered) {
    // Both opponents fold, so the only hand is sure to be won by the player, and the award needs
    // that win before it is shown.
    sitDown({.smallBlind = 5, .opponents = {{.seat = 2, .script = "fold"}, {.seat = 3, .script = "fold"}}, .hands = 1});
    Proto::stBonusAward award;
    award.amount = 66'000;
    // Sent before the hand is decided: the award has to be kept until his win is cheered.
    servers.login().send(award);
    const std::string gain = "+" + Utilities::GetMoneyString(66'000, 3);
    // He calls, and both blinds fold to him.
    waitForButtons();
    press("onCheck");
    waitForText(gain, 20);
    const auto& onTable = routes().table.layer()->children();
    const auto rising = std::ranges::find_if(onTable, [&](const auto& node) { return node->shownText() == gain; });
    ASSERT_NE(rising, onTable.end());
    const PlayerStatusNode* own = seatNode(clientState().getSelfSeat());
    const engine::Point seat = own->parent()->toWorld(own->position());
    EXPECT_LT(std::abs((*rising)->toWorld((*rising)->size().center()).x - seat.x), 2) << "it rises from his seat";
}

TEST_F(TableCorners, TheNoticeListBreaksLongBroadcastsAndATouchBesideItOnlyClosesIt) {
    sitDown(threeHanded());
    servers.login().broadcast(R"(<Root vornID="vorn1004"><p color="242,201,107">红桃皇后：</p><p>来一桌</p></Root>)");
    servers.login().broadcast(R"(<Root vornID="vorn1004"><p color="242,201,107">红桃皇后：</p>)"
                              "<p>今晚八点大师场开一桌，欢迎各路高手前来切磋，赢家请喝奶茶，不见不散！</p></Root>");
    std::string endless;
    // Eighty characters without a break are more than a row holds, so this text must end in dots.
    for (int i = 0; i < 80; ++i) endless += "牌";
    servers.login().broadcast(R"(<Root vornID="vorn9999"><p>无名氏：</p><p>)" + endless + "</p></Root>");
    // The newest broadcast stands at the front. This one was sent last, so its arrival shows that
    // the earlier two are there as well.
    waitFor("the broadcasts", [] {
        const auto& notices = clientState().getNoticeList();
        return !notices.empty() && notices.front().vornID == "vorn9999";
    });

    driver.tap("noticelist");
    driver.step(0.2);
    ASSERT_TRUE(driver.find("noticeBg"));
    EXPECT_TRUE(driver.hasText("来一桌"));
    EXPECT_TRUE(driver.hasText("..."));
    saveScreen("table_notice_list");
    EXPECT_TRUE(routes().table.isNoticeListOpen());

    // The nameless sender's row is the newest, on top.
    driver.tapText("无名氏：");
    EXPECT_TRUE(driver.hasText("获取玩家信息失败"));

    // Aimed at an occupied seat, where a touch would otherwise open that player's information. The
    // list has to swallow it.
    driver.tap(seatNode(2));
    driver.step(0.5);
    EXPECT_FALSE(driver.find("noticeBg")) << "the touch beside the list closes it";
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>()) << "and reaches no seat";
    EXPECT_FALSE(routes().table.isNoticeListOpen());

    driver.tap("noticelist");
    driver.step(0.2);
    // The broadcast bar beneath the list shows the same words.
    const engine::Node* list = driver.get("noticeBg");
    const auto nodes = driver.tree();
    // Follows the parents upwards and takes only a text that lies inside the list, so that the tap
    // does not land on the same words in the bar.
    const auto row = std::ranges::find_if(nodes, [&](const auto& node) {
        if (node->shownText() != "来一桌") return false;
        for (const engine::Node* up = node.get(); up; up = up->parent()) {
            if (up == list) return true;
        }
        return false;
    });
    ASSERT_NE(row, nodes.end());
    driver.tap(row->get());
    driver.step(1);
    EXPECT_TRUE(driver.findKind<OthersInfoLayer>()) << "a known sender's row opens her profile";
}

// The rules of a blood room below its type's highest blind once showed that blind's limits, which the room
// configuration gave every blood room of the type.
TEST_F(TableCorners, TheBloodRulesShowTheLimitsOfTheRoomsOwnBlind) {
    sitDown({.kind = standin::RoomKind::Blood, .capacity = 5, .smallBlind = 5});
    driver.step(2);
    press("onBlood");
    // The limits come from the server's own room: its highest buy-in is the lower limit for
    // leaving, and twice that is the upper.
    const standin::Chips leaveFrom = table().room().maxBuyIn();
    EXPECT_EQ(driver.text("ttfMin1"), Utilities::GetMoneyString(leaveFrom, 4));
    EXPECT_EQ(driver.text("ttfMax1"), Utilities::GetMoneyString(2 * leaveFrom, 4));
    // And so at every blind of every type.
    std::set<std::pair<standin::RoomType, standin::Chips>> stakes;
    for (const auto& [id, room] : servers.rooms().all()) {
        if (room.kind == standin::RoomKind::Plain && room.type != standin::RoomType::SelfCreated)
            stakes.emplace(room.type, room.stakes.smallBlind);
    }
    for (const auto& [type, smallBlind] : stakes) servers.rooms().add(type, standin::RoomKind::Blood, 9, smallBlind);
    for (const auto& [id, room] : servers.rooms().all()) {
        if (room.kind != standin::RoomKind::Blood) continue;
        SCOPED_TRACE(id);
        // Asks the client's table data by the room's id and not by its type, so each room must
        // answer with the limits of its own blind.
        const TableData* rules = TableDataManager::getIntance()->getTableData(id);
        ASSERT_TRUE(rules);
        EXPECT_EQ(rules->minLeaveChip, room.maxBuyIn());
        EXPECT_EQ(rules->maxLeaveChip, 2 * room.maxBuyIn());
    }
}

}  // namespace
