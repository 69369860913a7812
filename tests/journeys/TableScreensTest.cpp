// Pictures of the table's controls and dialogs at each width.
#include "common/Routes.h"
#include "common/text/Money.h"
#include "journeys/TableJourney.h"
#include "proto/TableExtras.h"
#include "state/rooms/TableDataManager.h"

namespace {

// Plays a table at three window widths, saves a picture at each stop and asserts the few layout
// facts that a picture alone cannot report. The test parameter is the width: it sizes the window
// through the journey's constructor and ends each picture's name, so the runs do not share files.
// The tests steer from both sides, with taps on the client and messages sent by the room server,
// and step time on before a picture so that it shows things at rest.
class TableScreens : public testing::WithParamInterface<int>, public TableJourney {
protected:
    TableScreens() : TableJourney(static_cast<float>(GetParam())) {}

    void save(std::string_view name) { saveScreen(fmt::format("table_{}_{}", name, GetParam())); }
    void closeDialog() {
        driver.back();
        driver.step(0.5);
    }
    /// The buttons in the table's corners that run into a seat's head, name or chips, with what they hold: the
    /// jackpot's pool on its button and the time box's countdown.
    std::vector<std::string> cornersOverSeats() const {
        std::vector<engine::Rect> seats;
        for (const auto& node : driver.tree()) {
            const std::string& name = node->name();
            if (name == "m_nameImage" || name == "m_chipImage" || name == "onClickHead" || name == "m_roleNameLabel")
                seats.push_back(node->worldBox());
        }
        // Climbs from the node to the root and starts with the node itself, so a button counts as
        // part of itself and so does whatever hangs below it at any depth.
        const auto isWithin = [](const engine::Node* node, const engine::Node* corner) {
            for (; node; node = node->parent()) {
                if (node == corner) return true;
            }
            return false;
        };
        std::vector<std::string> over;
        for (const std::string_view corner :
             {"onMenu", "onSetCry", "luckyBg", "noticelist", "onMsg", "onGameActivity", "onBlood", "timebox",
              "timelabel", "onChat", "onEmotion", "soundMeterButton", "onGuessHand"}) {
            const engine::Node* button = driver.find(corner);
            // A corner that is not in the tree is passed over, so an empty result speaks only for
            // the buttons present at that moment.
            if (!button) continue;
            for (const auto& node : driver.tree()) {
                const auto under = [&](const engine::Rect& seat) { return seat.overlaps(node->worldBox()); };
                // Each part is compared on its own because a label can reach beyond the box of its
                // button. One hit is enough, and the break keeps a corner from being listed twice.
                if (isWithin(node.get(), button) && std::ranges::any_of(seats, under)) {
                    over.emplace_back(corner);
                    break;
                }
            }
        }
        return over;
    }
};

TEST_P(TableScreens, AHand) {
    standin::TableSetup setup{.capacity = 9, .button = 5, .playerCards = "As Kd", .board = "Ah 7c Kh 9s 3h"};
    for (int seat = 2; seat <= 9; ++seat) setup.opponents.push_back({.seat = seat});
    // The list starts at seat 2, so index 4 is seat 6. Its call and later raise give the player a
    // first turn to check and a second one to answer at 1200.
    setup.opponents[4].script = "call, raise 1200";
    servers.room().prepare(setup);
    logIn();
    driver.tap("onQuickStart");
    waitForScene(SceneType::Loading);
    // Joining fills the bar in a second and a half, so after 1.1 seconds the picture shows it
    // roughly three quarters full.
    driver.step(1.1);
    save("loading");

    waitForScene(SceneType::Table);
    waitForButtons();
    driver.tap("onCheck");
    waitForText("1200", 60);
    driver.tap("onCheckAddScore");
    driver.step(0.4);
    save("pre_actions");
    driver.tap("onCheckAddScore");
    waitForButtons();
    driver.step(1);
    save("own_turn");
    EXPECT_THAT(cornersOverSeats(), testing::IsEmpty());
    press("onRaise");
    press("onAllPools");
    save("raise");
    // The panel covers the time box; its countdown must not show beneath the panel's foot.
    const engine::Rect countdown = driver.get("timelabel")->worldBox();
    // The intersection equals the countdown's box only if the panel covers all of it. With a panel
    // foot at 100 and a countdown from 90 to 110, the common part would start at 100 and the
    // comparison would fail.
    EXPECT_TRUE(driver.get("backSprite")->worldBox().intersection(countdown) == countdown)
        << "the countdown reaches down to " << countdown.y;
    for (int i = 0; i < 30; ++i) driver.tap("on3Times");
    driver.step(0.8);
    save("raise_all_in");
    driver.touch({400, 330});

    press("onMenu");
    save("menu");
    press("onCardType");
    save("hand_chart");
    driver.touch({600, 330});
    chooseFromMenu("onLeave");
    save("leave");
    closeDialog();
    press("onSetCry");
    save("top_up");
    closeDialog();
    clientState().saveBattleHistory();
    // The history lists a hand only once its picture is written. Opened earlier, it would have
    // nothing to show.
    waitFor("the hand's screenshot", [] { return !clientState().battleHistory().empty(); });
    chooseFromMenu("onHistory");
    save("history");
    closeDialog();
    servers.room().send(Proto::stAutoPlay());
    driver.step(0.2);
    save("auto_play");
}

// The pool and the countdown as wide as they come, at a full table of five (the nine of a hand are above).
TEST_P(TableScreens, TheCornersLeaveEverySeatOfAFullTableClear) {
    standin::TableSetup setup{.capacity = 5, .waitsForPlayer = false};
    for (int seat = 2; seat <= 5; ++seat) setup.opponents.push_back({.seat = seat});
    sitDown(setup);
    Proto::stBonusInfo pool;
    pool.amount = 4'294'967'295;
    servers.room().send(pool);
    Proto::stBoxTime box;
    box.boxIndex = 1;
    // This is 9 hours, 59 minutes and 59 seconds, the last value before the hours need a second
    // digit.
    box.seconds = 35'999;
    servers.room().send(box);
    driver.step(1);
    // Proves that the wide amount is on the screen. Without it the corner check below could pass
    // on a narrower text.
    ASSERT_TRUE(driver.hasText(Utilities::GetMoneyString(4'294'967'295, 4)));
    save("corners_five_seats");
    EXPECT_THAT(cornersOverSeats(), testing::IsEmpty());
}

TEST_P(TableScreens, ABloodTable) {
    sitDown({.kind = standin::RoomKind::Blood, .capacity = 5});
    driver.step(2);
    const TableData* rules = TableDataManager::getIntance()->getTableData(table().room().id);
    ASSERT_TRUE(rules);
    press("onBlood");
    EXPECT_NE(driver.text("ttfMax2"), "--");
    save("blood_rules");
    press("ttfMin1");
    EXPECT_FALSE(driver.find("ttfMin1"));

    // The chips are set to exactly the limit, and leaving is still refused, so a player must hold
    // more than minLeaveChip to get up.
    clientState().getSelfPlayer()->chips = rules->minLeaveChip;
    chooseFromMenu("onStandUp");
    EXPECT_TRUE(driver.hasText("不可离桌"));
    press("onRightBtnClicked");
    driver.step(1);
    clientState().roomInfo().capacity = 2;
    clientState().roomInfo().roomID = 9'000'001;
    routes().table.showBuyIn(1);
    driver.step(0.5);
    press("add5");
    // Compares two labels of the dialog, not a fixed amount, so the check does not depend on how
    // many chips the player has.
    EXPECT_EQ(driver.text("m_slider_tip_label"), driver.text("m_maxChip"));
    save("buy_in");
}

TEST_P(TableScreens, TheChat) {
    sitDown({.capacity = 9, .opponents = {{.seat = 2}, {.seat = 3}}, .waitsForPlayer = false});
    driver.step(1);
    Proto::stChat line;
    line.seatID = 2;
    servers.room().send(Proto::packText(line, "这手牌打得漂亮，下一把我要全下了，大家小心"));
    line.seatID = 3;
    line.phrase = 4;
    servers.room().send(Proto::bytesOf(line));
    Proto::stEmoticon face;
    face.seatID = 2;
    face.index = 7;
    servers.room().send(face);
    driver.step(5);
    press("onChat");
    save("chat_phrases");
    // The dialog keeps to the lower half of the table.
    EXPECT_LE(driver.get("background")->worldBox().top(), 330);
    press("recordButton");
    save("chat_records");
}

INSTANTIATE_TEST_SUITE_P(Widths, TableScreens, testing::Values(960, 1136, 1400), testing::PrintToStringParamName());

}  // namespace
