/*
 * Picks a seat and a buy-in from the current room, the seated players and the player's own chips.
 * It only reads that state; taking the seat is left to the caller.
 */
#include "state/table/Seating.h"

#include "common/config/AppConfig.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"

namespace {

constexpr Chips kHeadsUpPasswordRoomBuyIn = 50'000;

}  // namespace

bool Seating::isFree(int seat) {
    return seat >= 1 && seat <= clientState().roomInfo().capacity && !clientState().getPlayer(seat);
}

int Seating::lowestFreeSeat() {
    // Seats beyond the room's capacity are turned down by isFree(), so a full room of six also
    // ends in 0.
    for (int seat = 1; seat <= Proto::kMaxSeats; ++seat) {
        if (isFree(seat)) return seat;
    }
    return 0;
}

bool Seating::isHeadsUpPasswordRoom() {
    const auto& room = clientState().roomInfo();
    return room.capacity == 2 && Proto::isPasswordRoom(room.roomID);
}

Chips Seating::defaultBuyIn(int configuredType) {
    const auto& room = clientState().roomInfo();
    const Chips ownChips = clientState().role().chips;
    if (isHeadsUpPasswordRoom() && ownChips >= kHeadsUpPasswordRoomBuyIn) return kHeadsUpPasswordRoomBuyIn;
    const auto* rules = TableDataManager::getIntance();
    if (rules->isAllinTable(room.roomID) || rules->isPreChipTable(room.roomID)) return room.maxChip;
    const Chips multiple = AppConfig::getInstance()->getSetCryConfig(configuredType).value;
    // With limits of 2,000 and 20,000, a big blind of 100, a setting of 100 and 5,000 own chips,
    // the smallest of 20,000, 5,000 and 10,000 is 5,000. The lower limit is applied last and wins:
    // with 1,000 own chips the result is 2,000, more than the player has.
    return std::max(+room.minChip, std::min({+room.maxChip, ownChips, multiple * room.bigBlind}));
}
