/*
 * Shows the typed contact once more and, when the player agrees, sends it one of three ways: as a
 * claim for an activity prize, as a shop exchange, or as an event for whoever listens. The origin
 * and the static CONFIRMTYPE together choose the way. Going back opens a new form with the same
 * texts and origin.
 */
#include "activity/claim/GameActivityConfirm.h"

#include "activity/claim/GameActivityInfo.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/Props.h"
#include "proto/Rewards.h"
#include "session/Claims.h"
#include "shop/CShopLayer.h"
#include "state/props/PropManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr int kZOrder = 1000;
/// Where the address goes; longer ones are cut.
constexpr float kAddressWidth = 590;
constexpr float kLeaveSeconds = 0.2f;

}  // namespace

GameActivityConfirm* GameActivityConfirm::show(const ContactTexts& texts, ContactOrigin origin, int formKind,
                                               Node* parent) {
    const auto dialog = make<GameActivityConfirm>(texts, std::move(origin), formKind);
    dialog->open(parent ? parent : runningScene(), kZOrder);
    return dialog;
}

GameActivityConfirm::GameActivityConfirm(const ContactTexts& texts, ContactOrigin origin, int formKind)
    : m_texts(texts), m_origin(std::move(origin)), m_formKind(formKind) {
    // Loading the layout runs bind(), which finds the labels; set() can fill them only after that.
    loadLayout("gameActivityConnfirm");
    set();
}

void GameActivityConfirm::bind(LayoutBindings& layout) {
    bindFrame(layout, "background");
    // The layout may lack any of these labels, which is why set() checks each one before use.
    m_name = layout.optionalMember<Label>("nameText");
    m_phone = layout.optionalMember<Label>("phoneText");
    m_address = layout.optionalMember<Label>("addrText");
    layout.handler("onSure", [this] { onSure(); });
    layout.handler("onReInput", [this] { onReInput(); });
}

void GameActivityConfirm::set() {
    if (m_phone) m_phone->setText(m_texts.phone.empty() ? "" : "手机：" + m_texts.phone);
    if (m_name) m_name->setText(m_texts.name.empty() ? "" : "姓名：" + m_texts.name);
    if (m_address && !m_texts.address.empty()) {
        // Only the text on the label is cut; m_texts keeps the whole address, and that is what
        // gets sent.
        Utilities::onCutShowText((m_origin.wish ? "愿望：" : "地址：") + m_texts.address, m_address, kAddressWidth);
    } else if (m_address) {
        m_address->setText("");
    }
}

// Apart from a prop, the origin's From value does not decide here: CONFIRMTYPE does, together with
// what is at hand. With 1 but no item, or 0 but no open shop, neither branch is taken and the
// contact goes out as an event. The dialog is removed in each case.
void GameActivityConfirm::onSure() {
    // A prop's form answers its bag whatever the last shop exchange has left the switch at.
    if (m_origin.from != ContactOrigin::From::Prop) {
        if (CONFIRMTYPE == 1 && m_origin.item) {
            sendActivityClaim(*m_origin.item);
            return removeFromParent();
        }
        if (CONFIRMTYPE == 0 && CShopLayer::INSTANCE) {
            sendExchange();
            return removeFromParent();
        }
    }
    postContact();
    removeFromParent();
}

void GameActivityConfirm::sendActivityClaim(const ClaimedItem& item) const {
    Proto::stActivityClaimC request;
    // The message carries the id in 8 bits, so it has to lie between 0 and 255.
    request.itemID = static_cast<std::uint8_t>(item.id);
    request.phone.fill(m_texts.phone);
    request.name.fill(m_texts.name);
    request.address.fill(m_texts.address);
    claims::send<Proto::stActivityClaimed>(request, request.itemID);
}

void GameActivityConfirm::sendExchange() const {
    Proto::stExchangeC request;
    // Reads the shop's selection at the moment of sending. The caller has checked that INSTANCE is
    // not null.
    request.exchangeID = CShopLayer::INSTANCE->selectedItem().exchangeid;
    request.phone.fill(m_texts.phone);
    request.name.fill(m_texts.name);
    request.address.fill(m_texts.address);
    SendLoginServerData(request);
}

void GameActivityConfirm::postContact() const {
    const PropContact contact{.name = m_texts.name, .address = m_texts.address, .mobile = m_texts.phone};
    // The event carries a pointer to a local variable, so a listener that needs the contact later
    // has to copy it while the event is handled.
    postEvent(Event::ContactEntered, &contact);
}

void GameActivityConfirm::onReInput() {
    // The claimed item's own form kind goes before the one given to this dialog, which serves
    // origins without an item.
    const int kind = m_origin.item ? m_origin.item->formKind : m_formKind;
    // The new form asks for an address again, even after a wish; where the answer goes stays.
    ContactOrigin origin = m_origin;
    origin.wish = false;
    const auto form = GameActivityInfo::create(kind, origin);
    form->open(runningScene());
    form->setText(m_texts);
    timers().after("leave", kLeaveSeconds, [this] { removeFromParent(); });
}

void GameActivityConfirm::onEventDone(Event id, const EventData& data) {
    if (id != Event::CardPartyRewardReceived || !m_origin.item) return;
    const auto* claimed = data.as<Proto::stActivityClaimed>();
    // An answer for another prize is ignored, so only the dialog of the prize named in it reports
    // success and leaves.
    if (!claimed || claimed->itemID != m_origin.item->id) return;
    MyToast::sendeToast("已成功提交");
    timers().after("leave", kLeaveSeconds, [this] { removeFromParent(); });
}
