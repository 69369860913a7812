#include "shop/props/PropMain.h"

#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;

namespace {

/// Below this a player keeps his dragon balls.
constexpr std::int64_t kChipsToGiveABall = 100'000;
constexpr int kBallsOfASet = 7;
/// Room beside the panel for its close button, in design units.
constexpr float kSideRoom = 72;

void sendUse(std::uint16_t propID, const PropContact* contact = nullptr) {
    Proto::stUsePropC request;
    request.propID = propID;
    if (contact) {
        request.phone.fill(contact->mobile);
        request.name.fill(contact->name);
        request.address.fill(contact->address);
    }
    SendLoginServerData(request);
}

bool holdsEveryBall() {
    return PropManager::getIntance()->getDragonballNumByCharID(clientState().role().charID) >= kBallsOfASet;
}

}  // namespace

void PropMain::show(Node*) {
    CUmengGenerate::sharedUmengGenerate()->onEventOpenBag();
    // On the running scene: the profile that opens it gives way to the next dialog, and the bag must outlive that.
    make<PropMain>()->open();
}

PropMain::PropMain() : Popup(Stacking::Panel) {
    loadLayout("gameBag");
    // The rows keep their width; a narrow window sees the whole panel smaller.
    const float room = windowSize().width - kSideRoom;
    if (room < getBackGround()->width()) getBackGround()->setScale(room / getBackGround()->width());
    m_list = ListContainer::create();
    m_scroll->setContainer(m_list);
    setKeysEnabled(true);
    refresh();
}

void PropMain::bind(LayoutBindings& layout) {
    bindFrame(layout, "container");
    layout.member("tip", m_tip);
    layout.member("propList", m_scroll);
    layout.handler("_OnClose", [this] { onClose(); });
}

void PropMain::onClose() {
    if (isClosing()) return;
    SendLoginServerData(Proto::stBallPlayersC());
    close();
}

void PropMain::refresh() {
    m_list->clear();
    const auto* props = PropManager::getIntance();
    const auto now = clientState().getServerTime();
    for (const tBagItem& item : props->bag()) {
        const PropItemInfo* entry = props->getConfig(item.propID);
        if (!entry || item.count == 0) continue;
        if (entry->kind == PropKind::DragonBall && static_cast<std::int64_t>(item.expiry) - now <= 0) continue;
        const auto row = make<PropItem>(PropItem::Actions{
            .use = [this](const PropItemInfo& used, const tBagItem& held) { onUse(used, held); },
            .give = [this](const PropItemInfo& given, const tBagItem&) { onGive(given); },
        });
        row->setProperty(*entry, item);
        m_list->addNode(row);
    }
    m_list->updateList(1);
    m_scroll->scrollToTop();
    // Only an empty bag says so; one of hidden items shows nothing.
    m_tip->setVisible(props->bag().empty());
}

void PropMain::onUse(const PropItemInfo& entry, const tBagItem&) {
    if (entry.useText.empty()) return useProp(entry);
    // The dialog keeps its own copy of the entry: a refresh of the bag may rebuild the row behind it.
    // On the bag, which stays on show beneath it.
    const auto dialog = make<TwoBtnDialog>(
        this, TwoBtnDialog::Handler(), [this, entry](std::span<const std::byte>) { useProp(entry); },
        std::span<const std::byte>());
    dialog->open(this);
    dialog->setDesc(entry.useText + "\r\n是否立即前往大师场?");
    dialog->setLeftBtnTitle("取消");
    dialog->setRightBtnTitle("确定");
}

void PropMain::useProp(const PropItemInfo& entry) {
    if (entry.id == PropId::kRoomCard) return PropManager::getIntance()->onRequestPWRoom();
    switch (entry.kind) {
        case PropKind::DragonBall:
            return holdsEveryBall() ? routes().shop.confirmCombineBalls(this)
                                    : routes().shop.showDragonBallNotice(this);
        case PropKind::Horn: return routes().shop.openHorn(this);
        case PropKind::Instant: return sendUse(entry.id);
        case PropKind::RichManCard: return routes().shop.showRichManCard(this, entry.id);
        case PropKind::Unusable: return;
        default:
            m_pendingProp = entry.id;
            routes().activity.showPropContactForm(this, static_cast<int>(entry.kind), entry.id == PropId::kWish);
    }
}

void PropMain::onGive(const PropItemInfo& entry) {
    if (clientState().role().chips < kChipsToGiveABall) return MyToast::sendeToast("您的筹码不足");
    routes().shop.showGiveBall(this, entry.id);
}

void PropMain::sendContact(const PropContact& contact) {
    if (!m_pendingProp) return;
    sendUse(*m_pendingProp, &contact);
    m_pendingProp.reset();
}

void PropMain::offerPasswordRoom(std::string_view configuration) {
    PropManager::getIntance()->parseConfig(configuration);
    routes().lobby.showCreatePasswordRoom(this);
}

void PropMain::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::PropRemoved:
        case Event::PropUpdated: return refresh();
        case Event::PasswordRoomConfigDownloaded: return offerPasswordRoom(data.text());
        case Event::ContactEntered:
            if (const auto* contact = data.as<PropContact>()) sendContact(*contact);
            return;
        case Event::ContactCancelled: m_pendingProp.reset(); return;
        default: return;
    }
}
