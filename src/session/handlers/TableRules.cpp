#include "session/handlers/TableRules.h"

#include "state/rooms/TableDataManager.h"

namespace handlers {
namespace {

constexpr Chips kMost = std::numeric_limits<Chips>::max();

}  // namespace

void endTurn() {
    game().curSeatID = 0;
    game().turnTimeLeft = 0;
}

int seatOrNone(int seat) {
    return seat <= Proto::kMaxSeats ? seat : 0;
}

Chips plus(Chips a, Chips b) {
    Chips sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (a < 0 ? -kMost : kMost) : sum;
}

Chips minus(Chips a, Chips b) {
    Chips difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (a < 0 ? -kMost : kMost) : difference;
}

void applyAllInRule(bool alsoCall) {
    auto& state = clientState();
    const auto* own = state.getSelfPlayer();
    if (!own || !TableDataManager::getIntance()->isAllinTable(state.roomInfo().roomID)) return;
    game().minRaise = minus(own->chips, own->chipInGame);
    if (alsoCall) game().turnMaxChip = own->chips;
}

}  // namespace handlers
