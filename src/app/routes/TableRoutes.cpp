/*
 * Fills routes().table, so that code elsewhere can reach the loading screen, chat, props, tutorial
 * and table layer without including their headers. fillTableRoutes is the entry point: it runs the
 * four group functions, which set different fields, and then sets the remaining routes itself.
 * Lambdas that need a loading, chat, desk or game layer look it up when they are called, not while
 * the routes are filled, so they follow layers that come and go. Two screens are also entered in
 * ScreenTable by name.
 */
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "table/GamePlayLayer.h"
#include "table/actions/AddChipsButton.h"
#include "table/buyin/CCarryChipDialog.h"
#include "table/chat/Face.h"
#include "table/chat/SoundMeter.h"
#include "table/chat/TableChat.h"
#include "table/corners/MatchCorner.h"
#include "table/corners/TableCorners.h"
#include "table/corners/TableNotices.h"
#include "table/dealer/CMainChargeInfoLayer.h"
#include "table/desk/DesktopLayer.h"
#include "table/loading/LoadingLayer.h"
#include "table/props/DesktopEffect.h"
#include "table/props/DesktopPanel.h"
#include "table/shared/DeskEffects.h"
#include "table/tutorial/CGuideManager.h"
#include "table/tutorial/CGuideMasterLayer.h"
#include "table/tutorial/CGuideTipAskLayer.h"
#include "table/tutorial/CGuideTipEndLayer.h"
#include "table/tutorial/CGuideTipLayer.h"
#include "ui/base/Screenshots.h"

namespace {

void fillLoadingRoutes() {
    // A reference to the static pointer, not a copy of it: the lambdas read whatever it holds at
    // the time of the call. A copy would stay at the value it had when the routes were filled.
    // Being static, it also needs no capture.
    static const auto& loading = LoadingLayer::s_pLoadingLayer;
    routes().table.join = [](float seconds) {
        // Without a loading layer the request is dropped, and the caller gets no word of it.
        if (loading) loading->SetJoinRoom(seconds);
    };
    routes().table.leave = [](float seconds) {
        if (loading) loading->SetQuitRoom(seconds);
    };
    routes().table.markLoadingReady = [] {
        if (loading) loading->m_bReady = true;
    };
    routes().table.prolongLoading = [](float seconds) {
        if (loading) loading->m_fExtraWait = seconds;
    };
    routes().table.isLoading = [] { return loading != nullptr; };
    // Joining ends for callers as soon as the game play layer reports itself loaded, even if
    // LoadingLayer still says that it is joining.
    routes().table.isJoining = [] { return LoadingLayer::isJoining() && !GamePlayLayer::s_bLoadGamePlayReady; };
    // Sets the kind of join and nothing else; it neither shows nor closes a layer.
    routes().table.leaveToMainMenu = [] { LoadingLayer::s_eJoinGameType = JoinGameType::MainMenu; };
}

void fillPropRoutes() {
    routes().table.throwProp = [](const Proto::stDesktopEffect& prop) {
        // A prop that arrives while there is no desk is dropped, not kept for the next one.
        if (DesktopLayer* desk = DesktopLayer::current()) DesktopEffect::playInteract(*desk, prop);
    };
    // The strip is handed out as a plain node, so callers need not know DesktopPanel. The gray and
    // link routes take that node back and cast it.
    routes().table.createPropStrip = [](std::uint32_t charId) -> engine::Ref<engine::Node> {
        return DesktopPanel::create(charId);
    };
    routes().table.grayPropStrip = [](engine::Node* strip, bool gray) {
        // The cast gives null for a null node or one of another type, and then nothing happens.
        if (auto* panel = dynamic_cast<DesktopPanel*>(strip)) gray ? panel->setGray() : panel->setNormal();
    };
    routes().table.linkPropStrip = [](engine::Node* strip, engine::Node* profile, std::string_view platformId) {
        if (auto* panel = dynamic_cast<DesktopPanel*>(strip)) panel->setOtherLayer(profile, platformId);
    };
}

void fillChatRoutes() {
    // Held by reference for the same reason as the loading layer: each call sees the chat of that
    // moment, or null.
    static const auto& chat = TableChat::s_current;
    routes().table.showChat = [] {
        if (chat) chat->onChat();
    };
    routes().table.showEmoticons = [] {
        if (chat) chat->onEmotion();
    };
    routes().table.addChatRecord = [](std::string_view platformId, std::string_view text) {
        if (chat) chat->addChatRecord(platformId, text);
    };
    routes().table.requestAddOn = MatchCorner::onAddBuy;
    routes().table.holdVoiceButton = [](bool held) {
        if (chat) chat->onSoundMeter(held);
    };
    // Empty when there is no last recording, which callers can thus tell apart from one that
    // lasted 0 seconds.
    routes().table.finishedRecordingSeconds = []() -> std::optional<float> {
        const auto& last = SoundMeter::getInstance()->lastRecording();
        return last ? std::optional(last->fDuration) : std::nullopt;
    };
    routes().table.createEmoticon = [](int id) -> engine::Ref<engine::Node> { return Face::create(id); };
    // Only a room's dealer sees them, so nothing at an ordinary table opens them.
    ScreenTable::shared().add("chatNode", [] {
        if (chat) chat->openDealerControls();
    });
}

void fillTutorialRoutes() {
    // Unlike the layers, the manager is fetched once, while the routes are filled, and this
    // pointer is then used for good.
    static auto* const guide = CGuideManager::shareGuideManager();
    routes().table.isTutorialRunning = [] { return guide->isRunning(); };
    routes().table.setUpTutorialTable = [] { guide->InitTableInfo(); };
    routes().table.stopTutorial = [] { guide->clearGuiData(); };
    routes().table.startTutorial = [] { guide->onGuideStart(); };
    // The main menu asks for them as it enters, while the scene before it still runs.
    routes().table.showTutorialOffer = [] { CGuideTipAskLayer::showGuideAsk(routes().account.mainMenu()); };
    routes().table.showTutorialEnd = [] {
        // Cleared before the end tip shows, so wasTutorialCompleted answers false from here until
        // something sets the flag again.
        CGuideTipLayer::m_bGuideComplete = false;
        CGuideTipEndLayer::showGuideEnd(routes().account.mainMenu());
    };
    routes().table.showTutorialHint = [] { CGuideTipLayer::showGuideTip(routes().account.mainMenu()); };
    routes().table.wasTutorialLeft = [] { return CGuideTipLayer::m_bGuideLeave; };
    routes().table.wasTutorialCompleted = [] { return CGuideTipLayer::m_bGuideComplete; };
    // The left flag has its own reset, while the completed flag is reset by showTutorialEnd.
    routes().table.forgetTutorialLeft = [] { CGuideTipLayer::m_bGuideLeave = false; };
    // Nothing in the game opens it.
    ScreenTable::shared().add("CGuideMasterLayer", [] { CGuideMasterLayer::showGuideMaster(nullptr); });
}

}  // namespace

void fillTableRoutes() {
    fillLoadingRoutes();
    fillChatRoutes();
    fillPropRoutes();
    fillTutorialRoutes();
    // Lends a raw pointer that is read anew on each call; ownership stays with s_pGamePlayLayer,
    // and the result is null when that is empty.
    routes().table.layer = [] { return GamePlayLayer::s_pGamePlayLayer.get(); };
    routes().table.isMenuOpen = GamePlayLayer::isMenuOpen;
    routes().table.isRaisePanelOpen = AddChipsButton::isOpen;
    routes().table.isNoticeListOpen = TableNotices::isNoticelistVisible;
    routes().table.showLuckEffect = TableCorners::showLuckEffect;
    // Joins two sources: the role data of the tapped character, and the user data of the dealer of
    // the current room. Without role data no card opens.
    routes().table.showDealerCard = [](std::uint32_t charId) {
        const Proto::stRoleMainData* role = clientState().GetOtherRoleData(charId);
        if (!role) return;
        // A local copy, so that the account text viewed in the next line stays alive during the
        // lookup.
        const Proto::dealerInfo dealer = clientState().getHgByRoomID(clientState().roomInfo().roomID);
        const stVornUserData* user = CVornGenerate::sharedVornGenerate()->GetVornUserData(dealer.account.view());
        CMainChargeInfoLayer::ShowMainUserInfoLayer(deskEffects::tableLayer(), user, *role, charId);
    };
    routes().table.showBuyIn = [](int position) {
        CCarryChipDialog::showCarryChipLayer(GamePlayLayer::s_pGamePlayLayer, position);
    };
    // Without a desk `written` is never called, so a caller must not wait for it unconditionally.
    // Otherwise the callback is moved on to the screenshot helper.
    routes().table.saveDeskScreenshot = [](const std::string& path, std::function<void(bool)> written) {
        if (DesktopLayer* desk = DesktopLayer::current()) Utilities::onScreenshot(desk, path, std::move(written));
    };
    routes().table.startBlindCountdown = [](std::uint32_t seconds) {
        if (DesktopLayer* desk = DesktopLayer::current()) desk->startIncBlind(static_cast<int>(seconds));
    };
}
