// What is left of finished hands: a review of the last twenty, and screenshots of the last eleven.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "proto/RoomEntry.h"
#include "state/table/GameData.h"

struct OpenCardChipData {
    struct Seat {
        /// "G" for a high card up to "SSS" for a royal flush; empty without a hand.
        std::string_view rating() const;

        std::string name;  ///< Empty for an empty seat.
        Chips netWin = 0;  ///< 0 unless the seat won more than it put in.
        HandType handType = HandType::None;
    };

    std::array<Seat, Proto::kMaxSeats> seats;  ///< From seat 1.
    std::uint8_t rakeType = 0;
};

class HandHistoryStore {
public:
    explicit HandHistoryStore(const Proto::stRoomInfo& room) : m_currentRoom(room) {}

    /// The oldest first.
    const std::deque<OpenCardChipData>& getMastOpenCard() const { return m_reviews; }
    void addMastOpenCard(const OpenCardChipData& review);
    void clearMastOpenCard() { m_reviews.clear(); }

    /// The paths of the screenshots written, the oldest first.
    const std::vector<std::string>& battleHistory() const { return *m_screenshots; }
    /// Takes a screenshot of the desk, except in a tournament. It is listed once its file is written: until then the
    /// file holds the picture of a hand eleven before, or nothing.
    void saveBattleHistory();

private:
    const Proto::stRoomInfo& m_currentRoom;
    std::deque<OpenCardChipData> m_reviews;
    // Shared with the screenshots being written, which may outlast the store.
    std::shared_ptr<std::vector<std::string>> m_screenshots = std::make_shared<std::vector<std::string>>();
    int m_nextScreenshot = 0;
};
