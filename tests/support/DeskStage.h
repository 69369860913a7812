// The fixture of tests of the desk alone. They speak for the room server, and its handlers fill the client state.
// What they say reaches the handlers without crossing a connection, so the login and room servers echo the client's
// heartbeats, as live ones do: else the client would take both links for silent after half a minute of play and empty
// the table to connect again.
#pragma once

#include "engine/core/Timers.h"
#include "proto/Hand.h"
#include "proto/Seats.h"
#include "session/CCommandHandle.h"
#include "support/SessionStage.h"
#include "table/desk/DesktopLayer.h"

class DeskStage : public SessionStage {
protected:
    /// "As Td 2c" as cards.
    static std::vector<Card> cards(std::string_view text);

    /// Enters a room and shows its desk. Each seat of `taken` has a player with `chips`; `ownSeat` may be 0.
    void openDesk(int capacity, int ownSeat, const std::vector<int>& taken, Chips chips = 10'000, int roomType = 1);
    Proto::tTablePlayer playerAt(int seat, Chips chips) const;
    void sit(int seat, bool isOwn = false);

    /// Blinds of 50 and 100 at the two seats.
    void startHand(int smallBlindSeat, int bigBlindSeat, std::string_view ownCards);
    void raise(int seat, int amount);
    void sweep(const std::vector<Chips>& pots);
    void dealBoard(std::string_view board);
    /// Works the hands out from the cards by seat. `won` has, for each pot, the seats that share it.
    void showDown(const std::map<int, std::string>& hands, const std::vector<std::vector<int>>& won,
                  const std::map<int, Chips>& stacks);

    /// Handled at once.
    template <Proto::Packed M>
    static void receive(const M& message) {
        receive(Proto::bytesOf(message));
    }
    static void receive(Proto::Bytes bytes) { CCommandHandle::sharedCommondHandle()->HandleCommand(bytes); }
    template <class M>
    static void receiveFrom(int seat, M message = {}) {
        message.seatID = seat;
        receive(message);
    }

    PlayerStatusNode* seatNode(int seat) const { return desk->getPlayerStatusNode(desk->getPosForSeat(seat)); }
    /// The text of a label below `root`; empty while it is hidden.
    static std::string textOf(const engine::Node* root, std::string_view name);

    DesktopLayer* desk = nullptr;

private:
    int m_ownSeat = 0;
    engine::Timers m_timers;
};
