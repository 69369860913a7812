#include "session/handlers/TableRules.h"

#include "state/rooms/TableDataManager.h"

namespace handlers {

int seatOrNone(int seat) {
    return seat <= Proto::kMaxSeats ? seat : 0;
}

void applyAllInRule(bool alsoCall) {
    auto& state = clientState();
    const auto* own = state.getSelfPlayer();
    if (!own || !TableDataManager::getIntance()->isAllinTable(state.roomInfo().roomID)) return;
    game().minRaise = minus(own->chips, own->chipInGame);
    if (alsoCall) game().turnMaxChip = own->chips;
}

}  // namespace handlers
