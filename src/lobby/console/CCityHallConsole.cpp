/*
 * Joins the shared console to the city hall: HallConsole calls in here for the blinds, the buy-in
 * and the filter, and the filter goes on to the hall with its seats fixed at nine.
 */
#include "lobby/console/CCityHallConsole.h"

#include "lobby/console/CHallTipLayer.h"
#include "lobby/hall/HallLayer.h"
#include "state/config/PlaceNodeManager.h"

namespace {

constexpr std::uint8_t kSeats = 9;
constexpr int kMinMultiple = 20;
constexpr int kMaxMultiple = 200;

}  // namespace

// The base only keeps a reference to m_checkStates, which is initialised after it, so the base
// constructor must not read the states.
CCityHallConsole::CCityHallConsole(HallLayer& hall)
    : HallConsole(m_checkStates, {.cellWidth = 170, .labelX = 85, .widestLabel = 170, .digits = 3}), m_hall(hall) {
    loadLayout("city_hall_player");
    CHallTipLayer::showHallTipLayer(this);
}

void CCityHallConsole::bind(LayoutBindings& layout) {
    HallConsole::bind(layout);
    layout.member("address", m_address);
}

void CCityHallConsole::entered() {
    HallConsole::entered();
    m_address->setText(fmt::format("({})", PlaceNodeManager::sharePlaceNode()->getMyCityName()));
    resetBlindData();
    // Reads the focused blind, so the strip must be filled and placed first.
    resetGameMainHallData();
}

void CCityHallConsole::resetBlindData() {
    strip().setBlinds(listedBlinds());
    strip().showChoiceAt(0);
}

void CCityHallConsole::applyFilter(const RoomFilter& filter) {
    RoomFilter nineSeats = filter;
    nineSeats.capacity = kSeats;
    m_hall.ResetRoomData(nineSeats);
}

RoomTerms::Carry CCityHallConsole::carryAt(std::uint32_t smallBlind) const {
    return RoomTerms::carry(smallBlind, kMinMultiple, kMaxMultiple);
}
