/*
 * Clears a player's bets and cards in two nested steps, the betting round within the hand, and
 * tells from the server's clock whether exchanged items still run.
 */
#include "state/table/PlayerData.h"

#include "state/DataManager.h"

namespace {

/// The server writes its times as signed numbers.
bool liesAhead(std::uint32_t endTime) {
    // An end time of 0 means nothing was exchanged. One above 2147483647 turns negative as a
    // signed number and so counts as past; an end time equal to the present has run out too.
    return endTime != 0 &&
           static_cast<std::int32_t>(clientState().getServerTime()) < static_cast<std::int32_t>(endTime);
}

}  // namespace

void PlayerData::resetTurn() {
    lastBet = 0;
    chipInTurn = 0;
}

void PlayerData::resetGame() {
    resetTurn();
    chipInGame = 0;
    handCards = {};
    cardType = HandType::None;
    bestCards = {};
}

bool PlayerData::isExistExchangeAvatar() const {
    return liesAhead(avatarExpire);
}

bool PlayerData::isExistExchangeCardBack() const {
    return liesAhead(cardBackExpire);
}

bool PlayerData::isExistExchangeTable() const {
    return liesAhead(tableSkinExpire);
}

bool PlayerData::isExistExchange() const {
    return isExistExchangeAvatar() || isExistExchangeCardBack() || isExistExchangeTable();
}
