/*
 * Checks whether a top-up makes sense, then offers amounts from the stack on the table up to
 * everything the player owns. Confirming sends the amount together with the top-up flag, and a
 * notice tells the player what changed.
 */
#include "table/buyin/CarrySeting.h"

#include "common/Routes.h"
#include "common/Saturating.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"

void CarrySeting::showCarrySetingLayer(engine::Node* parent, int seat) {
    engine::make<CarrySeting>(seat)->open(parent);
}

void CarrySeting::onShowCrySeting(engine::Node* parent) {
    const PlayerData* self = clientState().getSelfPlayer();
    if (!self) return;
    const auto& room = clientState().roomInfo();
    // A stack exactly at the maximum still gets the dialog, where the automatic top-up can be
    // changed.
    if (self->chips > room.maxChip) return postEvent(Event::TableNotice, "您携带的金币已经足够多了");
    if (clientState().role().chips == 0 || totalChips() < room.minChip) {
        return postEvent(Event::TableNotice, "您的金币好像不够，需要去充值哦~");
    }
    showCarrySetingLayer(parent, self->seatID);
}

CarrySeting::CarrySeting(int seat) : m_seat(seat) {
    loadLayout("setcarrychip");
    const auto& room = clientState().roomInfo();
    const PlayerData* self = clientState().getSelfPlayer();
    const Chips onTable = self ? self->chips : 0;
    const Chips total = totalChips();
    Chips start = std::max(room.maxChip / 2, onTable);
    // With a maximum of 20,000, 3,000 on the table and 4,000 off it, the start drops from 10,000
    // to 7,000.
    if (total >= room.minChip) start = std::min(start, total);
    offer(start, onTable, total);
}

void CarrySeting::bind(LayoutBindings& layout) {
    // Without the base call the shared controls would stay unbound, and offer would fail on them.
    BuyInDialog::bind(layout);
    layout.handler("onShopView", [] { routes().shop.open(engine::runningScene(), true, "SetCarry", 0, false); });
}

void CarrySeting::confirm() {
    SendRoomServerData(requestFor<Proto::stCarryC>(m_seat));
    if (const auto text = notice(); !text.empty()) postEvent(Event::TableNotice, text);
}

std::string_view CarrySeting::notice() const {
    const PlayerData* self = clientState().getSelfPlayer();
    if (!self) return "";
    if (m_nCarryChip > saturating::plus(self->chips, self->chipInGame)) {
        return clientState().isGaming() ? "补充的筹码将在本局结束后添加" : "您的筹码已经补充了";
    }
    // This works only while the client state still holds the old flag, which is stored after
    // confirm returns.
    return m_bAutoCarry != clientState().autoTopUp ? "您的设置已修改" : "";
}
