#include "table/buyin/CCarryChipDialog.h"

#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "table/desk/DesktopLayer.h"

namespace {

Chips firstOffer(const Proto::stRoomInfo& room, Chips ownChips) {
    if (TableDataManager::getIntance()->isBloodTable(room.roomID)) return room.maxChip;
    const Chips half = room.maxChip / 2;
    return ownChips >= room.minChip ? std::min(ownChips, half) : half;
}

}  // namespace

void CCarryChipDialog::showCarryChipLayer(engine::Node* parent, int position) {
    engine::make<CCarryChipDialog>(position)->open(parent);
}

CCarryChipDialog::CCarryChipDialog(int position) : m_position(position) {
    loadLayout("carrychipdialog");
    const auto& room = clientState().roomInfo();
    const Chips ownChips = clientState().role().chips;
    offer(firstOffer(room, ownChips), room.minChip, ownChips);
}

void CCarryChipDialog::confirm() {
    if (clientState().roomInfo().roomType == Proto::ServerRoomType::SitAndGo) return;
    // Without a desk the request names seat 0.
    const DesktopLayer* desk = DesktopLayer::current();
    SendRoomServerData(requestFor<Proto::stSitC>(desk ? desk->getSeatAtPos(m_position) : 0));
}
