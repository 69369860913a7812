/*
 * Plays one fixed hand with three players all in and follows the two pots from the desk to the
 * stacks. Seats 1 and 2 tie with aces and a king and beat the queens of seat 4.
 */
#include "common/text/Money.h"
#include "standin/Servers.h"
#include "support/Journey.h"
#include "table/desk/DesktopLayer.h"

namespace {

using SidePotTest = Journey;

TEST_F(SidePotTest, TheSidePotGoesFirstAndEveryStackEndsAsTheServerHasIt) {
    sitDown({.capacity = 5,
             .button = 2,
             .playerSeat = 1,
             .playerStack = 3000,
             .playerCards = "Ah Kc",
             .board = "As 9h 4d 7c 2s",
             .opponents = {{.seat = 2, .stack = 1001, .cards = "Ad Ks", .script = "all-in"},
                           {.seat = 4, .stack = 3000, .cards = "Qs Qd", .script = "all-in"}},
             .hands = 1});
    waitForOwnTurn();
    driver.step(2);
    driver.tap("onRaise");
    waitForSettlement();

    waitFor("both pots", [&] { return driver.find("m_poolCount2"); });
    // The stack of 1001 caps the main pot at 3 x 1001 = 3003. The side pot holds the rest of the
    // two larger stacks, 2 x 1999 = 3998.
    EXPECT_EQ(driver.text("m_poolCount1"), "3003");
    EXPECT_EQ(driver.text("m_poolCount2"), "3998");
    waitFor("the side pot to go", [&] { return !driver.find("m_poolCount2"); });
    // The main pot must go between 2.4 and 2.6 seconds after the side pot.
    driver.step(2.4);
    EXPECT_TRUE(driver.find("m_poolCount1"));
    driver.step(0.2);
    EXPECT_FALSE(driver.find("m_poolCount1"));
    driver.step(0.6);
    saveScreen("table_split_pot");

    waitFor("the table to be cleared", [&] { return !driver.find("m_deskPoker0"); });
    DesktopLayer* desk = DesktopLayer::current();
    // Seat 1 wins the side pot alone and shares the main pot: 3998 + 3003 = 7001.
    EXPECT_EQ(table().stacks().at(1) + table().stacks().at(2), 7001);
    for (const auto& [seat, chips] : table().stacks()) {
        const engine::Node* label = desk->getPlayerStatusNode(desk->getPosForSeat(seat))->find("m_chipsLabel");
        EXPECT_EQ(label->shownText(), Utilities::GetMoneyString(chips, 4)) << "seat " << seat;
    }
}

}  // namespace
