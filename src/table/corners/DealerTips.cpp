/*
 * Lets a player tip the dealer, or ask for the add-on at a multi-table table. Seat and table
 * events decide whether the sign shows, joined at a multi-table table by the server's add-on
 * flags, and tip() picks the request by the kind of table and by whether the room has a dealer.
 */
#include "table/corners/DealerTips.h"

#include "common/Routes.h"
#include "net/ServerLinks.h"
#include "proto/TableExtras.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"

namespace {

constexpr float kLockSeconds = 1;

bool isMultiTable() {
    return clientState().roomInfo().roomType == Proto::ServerRoomType::MultiTable;
}

Proto::dealerInfo roomDealer() {
    return clientState().getHgByRoomID(clientState().roomInfo().roomID);
}

// The timer is the pressed control's own, so locking one button leaves the other usable.
void lock(engine::Control& control) {
    control.setEnabled(false);
    control.timers().after("lock", kLockSeconds, [&control] { control.setEnabled(true); });
}

}  // namespace

DealerTips::DealerTips() {
    loadLayout("dealer_tips");
    m_addBuyBtn->setVisible(roomDealer().charID == 0);
    if (isMultiTable()) {
        m_addBuyBtn->setPicture("add_buychip_btn.png");
        m_giftDealerMoney->setVisible(clientState().addOnOffered);
    }
    // This comes after the add-on flag is applied, so that a player without a seat sees no sign
    // even when the add-on is offered.
    refrenshShowGiftDealerMoneyControl();
}

void DealerTips::bind(LayoutBindings& layout) {
    layout.member("m_giftDealerMoney", m_giftDealerMoney);
    layout.member("addBuyBtn", m_addBuyBtn);
    layout.member("giftMoney", m_giftMoney);
    layout.handler("onGiftDealerMoney", [this] { onGiftDealerMoney(*m_addBuyBtn); });
    layout.handler("onGiftDealerMoney2", [this] { onGiftDealerMoneySamll(*m_giftMoney); });
}

void DealerTips::onEventDone(Event id, const EventData& data) {
    if (id == Event::PlayerSatDown || id == Event::PlayerStoodUp || id == Event::TableInfoReceived) {
        refrenshShowGiftDealerMoneyControl();
    }
    if (!isMultiTable()) return;
    // At a multi-table table the sign shows while the server offers the add-on.
    if (const auto* rise = data.as<Proto::stBlindsRaised>(); rise && id == Event::BlindsRaised) {
        m_giftDealerMoney->setVisible(rise->canAddOn != 0);
    }
    if (const auto* addOn = data.as<Proto::stAddOnInfo>(); addOn && id == Event::AddOnInfo) {
        m_giftDealerMoney->setVisible(addOn->canAddOn != 0);
    }
}

void DealerTips::refrenshShowGiftDealerMoneyControl() {
    const bool seated = clientState().getSelfPlayer() != nullptr;
    // At a multi-table table a seated player's sign is left as the add-on flags set it. Elsewhere
    // it simply follows the seat.
    if (!seated || !isMultiTable()) m_giftDealerMoney->setVisible(seated);
}

void DealerTips::tip(engine::Control& pressed, bool small) {
    if (isMultiTable()) return routes().table.requestAddOn();
    const Proto::dealerInfo dealer = roomDealer();
    // An id of 0 means that the room has no dealer; the tip then goes to the room server without a
    // receiver, and otherwise as a gift to the login server.
    if (dealer.charID == 0) {
        SendRoomServerData(Proto::stDealerTip());
        return lock(pressed);
    }
    Proto::stDealerGiftC gift;
    gift.dealerCharID = dealer.charID;
    gift.dealerAccount = dealer.account.view();
    if (small) {
        gift.roomID = clientState().roomInfo().roomID;
        gift.roomType = clientState().roomInfo().roomType;
    }
    SendLoginServerData(gift);
    // After a small gift the button stays enabled, so it can be repeated at once.
    if (!small) lock(pressed);
}
