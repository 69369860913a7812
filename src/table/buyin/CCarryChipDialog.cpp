/*
 * Offers a first buy-in for a free seat and, on confirmation, asks the server for that seat. The
 * dialog remembers only the position on screen, and the desk turns it into a seat number when the
 * request is sent.
 */
#include "table/buyin/CCarryChipDialog.h"

#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "table/desk/DesktopLayer.h"

namespace {

Chips firstOffer(const Proto::stRoomInfo& room, Chips ownChips) {
    if (TableDataManager::getIntance()->isBloodTable(room.roomID)) return room.maxChip;
    const Chips half = room.maxChip / 2;
    // With limits of 2,000 and 20,000, a player with 6,000 starts at 6,000 and one with 50,000 at
    // 10,000. One with 1,500 also sees 10,000, but can't confirm it.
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
    // No request is sent for this room type, though the dialog still closes.
    if (clientState().roomInfo().roomType == Proto::ServerRoomType::SitAndGo) return;
    // Only the desk knows which seat the dialog was opened for, and a request for seat 0 asks for no seat at all.
    const DesktopLayer* desk = DesktopLayer::current();
    if (!desk) return engine::log::warning("the buy-in has no desk to tell its seat, and asks for none");
    SendRoomServerData(requestFor<Proto::stSitC>(desk->getSeatAtPos(m_position)));
}
