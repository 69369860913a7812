/*
 * Builds the table's places from the layout file that fits the room, and converts between the
 * server's seats and the screen's positions. Both conversions rest on rotation, the own seat less
 * one; they undo each other and give 0 for a number outside the desk. The other lookups go through
 * them, and placeAt() turns that 0 into null.
 */
#include "table/desk/DeskLayout.h"

#include <fmt/format.h>

#include "state/DataManager.h"
#include "table/shared/DeskEffects.h"

using namespace engine;

// A capacity without a desk of its own takes the large one: 6 seats still give kMaxSeats places,
// so count() can exceed the capacity.
int DeskLayout::positionsForRoom() {
    const int capacity = clientState().roomInfo().capacity;
    return capacity == 2 || capacity == 5 ? capacity : Proto::kMaxSeats;
}

std::string_view DeskLayout::fileForRoom() {
    switch (positionsForRoom()) {
        case 2: return "desktop_2";
        case 5: return "desktop_5";
        default: return "desktop";
    }
}

void DeskLayout::bind(LayoutBindings& layout) {
    layout.member("m_dealer", dealer);
    // Sized before the loop and then left alone, because other code keeps pointers and references
    // to the elements, which a later resize could break.
    places.resize(positionsForRoom());
    for (int position = 1; position <= count(); ++position) {
        DeskPlace& place = places[position - 1];
        place.position = position;
        place.seat.bind(layout, fmt::format("m_playerStatus{}", position));
        place.seat->setTag(position);
        place.seat->setDisplayPosition(position, count(), [this](int at) { return getSeatAtPos(at); });
        for (int card = 0; card < 2; ++card) {
            place.faceDown[card].bind(layout, fmt::format("m_poker{}_{}", position, card + 1));
            place.faceDown[card].rest(false);
        }
        place.dealerButton.bind(layout, fmt::format("m_dealerButton{}", position));
        place.dealerButton.rest(false);
        place.bet.bind(layout, fmt::format("m_chip{}", position), fmt::format("m_chipCount{}", position),
                       fmt::format("m_chipCount{}Back", position));
        place.flyChips = layout.root()->add<ChipsSprite>();
        place.flyChips->setZOrder(place.seat->zOrder());
        place.flyChips->setTag(position);
        place.flyChips->setVisible(false);
    }
}

// With 9 places and rotation 4, seat 5 gives (5 + 9 - 4 - 1) % 9 + 1 = 1, and seat 2 gives 7.
// Adding count() keeps the dividend from going negative.
int DeskLayout::getPosForSeat(int seat) const {
    return seat >= 1 && seat <= count() ? (seat + count() - rotation - 1) % count() + 1 : 0;
}

int DeskLayout::getSeatAtPos(int position) const {
    return position >= 1 && position <= count() ? (position + rotation - 1) % count() + 1 : 0;
}

bool DeskLayout::isSelfOnTable() const {
    return getPosForSeat(clientState().getSelfSeat()) != 0;
}

DeskPlace* DeskLayout::placeAt(int position) {
    return position >= 1 && position <= count() ? &places[position - 1] : nullptr;
}

PlayerData* DeskLayout::playerAt(const DeskPlace& place) const {
    return clientState().getPlayer(getSeatAtPos(place.position));
}

bool DeskLayout::isOwn(const DeskPlace& place) const {
    return getSeatAtPos(place.position) == clientState().getSelfSeat();
}

void DeskLayout::later(float seconds, std::function<void()> callback, int tag) {
    desk.run(deskEffects::after(seconds, std::move(callback)), tag);
}
