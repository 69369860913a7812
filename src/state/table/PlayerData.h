// The player at one seat.
#pragma once

#include <cstdint>
#include <string>

#include "state/table/GameData.h"

enum class PlayerStatus { Waiting = 0, Playing = 1, Folded = 2, AllIn = 3 };

struct PlayerData {
    /// Forgets the bets of the betting round.
    void resetTurn();
    /// Forgets the bets, the cards and the result of the hand.
    void resetGame();
    /// Dealt in, and not folded.
    bool isInHand() const { return status == PlayerStatus::Playing || status == PlayerStatus::AllIn; }

    /// Whether what the player has exchanged has yet to run out.
    bool isExistExchangeAvatar() const;
    bool isExistExchangeCardBack() const;
    bool isExistExchangeTable() const;
    /// The coin merchant's mark has no end time of its own.
    bool isExistExchangeCoinBussiness() const { return isExistExchangeTable(); }
    bool isExistExchange() const;

    Proto::CharID charID = 0;
    std::string nickName;    ///< UTF-8.
    std::string platformID;  ///< Empty for a player without one.
    std::uint8_t sex = 0;    ///< 0 for a boy.
    Chips chips = 0;         ///< The stack, from which the bets of the hand have not been taken yet.
    HoleCards handCards{};
    int seatID = 0;
    PlayerStatus status = PlayerStatus::Waiting;
    Chips lastBet = 0;  ///< The desk sets it back to 0 once it has shown it.
    Chips chipInTurn = 0;
    Chips chipInGame = 0;
    HandType cardType = HandType::None;
    FiveCards bestCards{};

    // In server seconds.
    std::uint32_t avatarExpire = 0;
    std::uint32_t cardBackExpire = 0;
    std::uint32_t tableSkinExpire = 0;
};
