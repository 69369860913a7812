// What the table is told about the exchanged items of those who sit at it.
#include "state/table/ExchangeManager.h"

#include <gtest/gtest.h>

#include "state/DataManager.h"
#include "support/EventRecorder.h"

namespace {

void seatOwnerOfEverything(int seat) {
    PlayerData player;
    player.seatID = seat;
    player.charID = seat;
    player.cardBackExpire = player.tableSkinExpire = static_cast<std::uint32_t>(clientState().getServerTime() + 3600);
    // The store changes before the event is posted, here and in standUp, so that a listener finds
    // the new seating.
    clientState().addPlayer(player);
    postEvent(Event::PlayerSatDown, seat);
}

void standUp(int seat) {
    clientState().removePlayer(seat);
    postEvent(Event::PlayerStoodUp, seat);
}

TEST(ExchangeManager, OnlyTheFirstOwnerToComeAndTheLastToGoAreAnnounced) {
    // The instance has to exist before the first player sits down: it announces changes only while
    // it lives, as the end of the test shows.
    ExchangeManager* watcher = ExchangeManager::getIntance();
    EventRecorder events;
    std::vector<int> cardBacks;
    events.inspect = [&](Event id, const EventData& data) {
        if (id == Event::ExchangedCardBackChanged) cardBacks.push_back(data.number<int>());
    };
    seatOwnerOfEverything(1);
    seatOwnerOfEverything(2);
    standUp(1);
    EXPECT_EQ(events.count(Event::ExchangedTableChanged), 1);
    EXPECT_FALSE(watcher->isCoinBusiness());
    // Seating events leave this flag alone; it changes when the refresh is called.
    watcher->refreshExchangeCoinBussiness();
    EXPECT_TRUE(watcher->isCoinBusiness());

    standUp(2);
    EXPECT_EQ(events.count(Event::ExchangedTableChanged), 2);
    // The 1 comes when seat 1 brings the first card back, the 0 when seat 2 takes the last one
    // away.
    EXPECT_EQ(cardBacks, (std::vector{1, 0}));

    ExchangeManager::destory();
    seatOwnerOfEverything(3);
    EXPECT_EQ(events.count(Event::ExchangedTableChanged), 2);
    EXPECT_FALSE(ExchangeManager::getIntance()->isCoinBusiness());
}

}  // namespace
