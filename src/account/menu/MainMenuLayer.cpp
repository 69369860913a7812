/*
 * Connects the buttons of the main menu to scenes, panels and requests, and keeps its parts
 * current while it is shown. bind() hands the layout to the user panel, the heads and the notices,
 * entered() fills them, and from then on onEventDone() passes each event to the part it concerns.
 * Most buttons go through unlessNoticesOpen(), which lets an open notice list take the press
 * first. s_pMainMenuLayer points to the current menu and is kept up by the constructor, entered()
 * and exited().
 */
#include "account/menu/MainMenuLayer.h"

#include <cmath>

#include "account/menu/SettingLayer.h"
#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "common/device/JavaClasses.h"
#include "common/text/Localization.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Props.h"
#include "proto/Role.h"
#include "proto/RoomEntry.h"
#include "session/CCommandHandle.h"
#include "session/Requests.h"
#include "social/notices/Announcement.h"
#include "state/DataManager.h"
#include "state/config/PlaceNodeManager.h"
#include "state/features/BBSDataManager.h"
#include "ui/base/CSpriteFileManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/TwoBtnDialog.h"
#include "ui/effects/SnowEffect.h"

namespace {

/// Quick start needs more chips than this.
constexpr Proto::Chips kTooFewChips = 40;
constexpr int kChargeTab = 0;
constexpr int kExchangeTab = 3;

CUmengGenerate& analytics() {
    return *CUmengGenerate::sharedUmengGenerate();
}

void goTo(SceneType scene) {
    SceneManager::sharedSceneManager()->changeScene(scene);
}

// Leaves the match type as it stands. onSNG() and onMTT() set theirs before they come here, while
// the general match button goes in with the type that was set last.
void openMatch() {
    SendLoginServerData(Proto::stEnterPlayC());
    goTo(SceneType::TournamentHall);
}

void onSNG() {
    analytics().onEvenStartGameFull();
    clientState().setmatchType(Game_Match_Type::Sng);
    openMatch();
}

void onMTT() {
    analytics().onEventActivityMatch();
    clientState().setmatchType(Game_Match_Type::Mtt);
    openMatch();
}

void onCity() {
    goTo(SceneType::CityHall);
    const PlaceNodeManager* places = PlaceNodeManager::sharePlaceNode();
    // Asks for two lists, first that of the player's area and then that of the city.
    for (const int place : {places->getMyAreaId(), places->getMyCityId()}) {
        clientState().roomList.OnRequestCityDataList(enumGameRoomType::Area, static_cast<std::uint8_t>(place));
    }
}

void openShop(int tab) {
    routes().shop.open(engine::runningScene(), true, "MainMenuLayer", tab, false);
}

void onProp() {
    analytics().onEventOpenExchange();
    openShop(kExchangeTab);
}

void onAddFriend() {
    routes().social.openAddFriends();
    analytics().onEventOpenAddFriendDlg();
}

void onActivity() {
    const auto& activities = AppConfig::getInstance()->getSwitch(AppSwitch::Activity);
    // A switched-off feature answers with the message that came with the switch, an empty list
    // with a fixed one. The analytics event is sent when the notices really open.
    if (!activities.value) return MyToast::sendeToast(activities.msg);
    if (BBSDataManager::shareBBSDataManager()->getBBSList().empty()) {
        return MyToast::sendeToast("暂时没有活动，敬请期待！");
    }
    routes().social.openActivityNotices();
    analytics().onEventOpenActivityDlg("MainMenu");
}

void onCallDragon() {
    SendLoginServerData(Proto::stBallPlayersC());
    routes().shop.openDragonBalls();
}

void onLoginOut() {
    CVornGenerate::sharedVornGenerate()->onRequestLogout();
    clientState().onLoginOut();
    ChannelManager::getIntance()->loginOut();
}

// A bound account needs no entry. ChannelType_Marsk may bind in any case, ChannelType_Kw from
// channel id 2 upwards.
bool mayBindPhone() {
    if (clientState().getHadBound()) return false;
    const ChannelType type = ChannelManager::getIntance()->getType();
    return type == ChannelType_Marsk || (type == ChannelType_Kw && clientState().channelId > 1);
}

}  // namespace

engine::Ref<engine::Scene> MainMenuLayer::scene() {
    // A login waits for only the first two of the common sheets.
    auto* sheets = CSpriteFileManager::shareSpriteFileManager();
    // Loaded ahead of the layer, whose constructor already loads the layout. A sheet that is in
    // memory is not read again.
    for (const auto sheet : {enumSpriteFileType::General3, enumSpriteFileType::General4}) {
        if (!sheets->isLoaded(sheet)) sheets->LoadSpriteFrameFile(sheet);
    }
    return engine::Scene::with(engine::make<MainMenuLayer>());
}

MainMenuLayer::MainMenuLayer() {
    s_pMainMenuLayer = this;
    loadLayout("main_menu_new");
    // One step off the priority of the controls, so the order between this layer and its buttons
    // is fixed.
    enableTouches({.priority = engine::kControlPriority - 1});
    setKeysEnabled(true);

    // Reported when the menu is built, not on each entry.
    Proto::stClientVersionC report;
    report.version = static_cast<std::uint32_t>(clientState().getversion());
    SendLoginServerData(report);
}

void MainMenuLayer::bind(LayoutBindings& layout) {
    m_user.bind(layout);
    m_heads.bind(layout);
    m_notices.bind(layout);
    layout.member("broadcastSlot", m_broadcastSlot);
    layout.member("activityBtn", m_activityButton);
    layout.member("rankBtn", m_rankButton);
    layout.member("exitBtn", m_exitButton);
    layout.member("mttTip", m_mttTip);
    layout.member("nodeBindPhone", m_bindPhone);
    bindHalls(layout);
    bindPanels(layout);
}

void MainMenuLayer::bindHalls(LayoutBindings& layout) {
    layout.handler("onQuickStart", unlessNoticesOpen([this] { onQuickStart(); }));
    layout.handler("onHall", unlessNoticesOpen([] { goTo(SceneType::MainHall); }));
    layout.handler("onMatch", unlessNoticesOpen(openMatch));
    layout.handler("onSng", unlessNoticesOpen(onSNG));
    layout.handler("onMTT", unlessNoticesOpen(onMTT));
    // The city and club buttons are bound directly, so they act even while the notices are open.
    layout.handler("onCity", onCity);
    layout.handler("onClub", [] { goTo(SceneType::ClubHall); });
    layout.handler("onLoginOut", unlessNoticesOpen(onLoginOut));
}

void MainMenuLayer::bindPanels(LayoutBindings& layout) {
    layout.handler("onPay", unlessNoticesOpen([this] { onPay(); }));
    layout.handler("onShop", unlessNoticesOpen([] { openShop(kChargeTab); }));
    layout.handler("onProp", unlessNoticesOpen(onProp));
    layout.handler("onRank", unlessNoticesOpen([] { routes().social.openRanking(); }));
    layout.handler("onSetting", unlessNoticesOpen([this] { SettingLayer::showSettingLayer(this); }));
    layout.handler("onHelp", unlessNoticesOpen([] { routes().account.openHelp(); }));
    layout.handler("onTask", unlessNoticesOpen([] { routes().activity.openTasks(); }));
    layout.handler("onMail", unlessNoticesOpen([] { routes().social.openMail(); }));
    layout.handler("onCustomer", unlessNoticesOpen([] { routes().account.openCustomerService(); }));
    layout.handler("_headbtn", unlessNoticesOpen([] { routes().account.openOwnProfile(); }));
    layout.handler("onGame", unlessNoticesOpen([] { MyToast::sendeToast("功能未开启"); }));
    layout.handler("onAddFriend", onAddFriend);
    layout.handler("_vipBtn", onActivity);
    layout.handler("caaa", onCallDragon);
    layout.handler("_onModifyName", [] { routes().account.openNameChange(); });
    layout.handler("onInstruce", [] { routes().shop.openInstructions(); });
    layout.handler("jjj", [] { routes().activity.openBrokeRelief(); });
    layout.handler("onPressBind", [this] { onPressBind(); });
}

// Wraps a handler so that a press with the notices open does nothing but close them; the player
// has to press again for the action itself. The check happens at the press, not when the handler
// is bound.
std::function<void()> MainMenuLayer::unlessNoticesOpen(std::function<void()> handler) {
    return [this, handler = std::move(handler)] {
        if (m_notices.isOpen()) return m_notices.setNoticeVisible(false);
        handler();
    };
}

void MainMenuLayer::entered() {
    Screen::entered();
    // Needed besides the constructor, because exited() clears the pointer and the same layer may
    // be entered again.
    s_pMainMenuLayer = this;
    analytics().onEventOpenMainMenu();
    m_notices.setNoticeVisible(false);
    showEntries();
    m_user.updateUserInfo();
    m_heads.freshFreindHeadList();
    addBroadcastBar();
    followUpTutorial();
    // After the messages that were held back for the menu, which the follow-up lets in.
    m_user.updateTaskNum();
    updateMttTip();
    if (AppConfig::getInstance()->isOn(AppSwitch::Snow)) engine::runningScene()->addChild(SnowEffect::show());

    Java::kWeChatActivity.call("setBuglyUsername",
                               CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->nickname);
    SendLoginServerData(Proto::stBallPlayersC());
    SendLoginServerData(Proto::stVipHeadC());
    // The announcement stays away once the client state has it marked as shown.
    if (!clientState().getnoticeShow()) Announcement::show(engine::runningScene());
    clientState().onRequestVipConfig();
}

void MainMenuLayer::exited() {
    Screen::exited();
    // A following menu sets the pointer in its constructor, possibly before this one leaves, and
    // its entry must not be wiped out.
    if (s_pMainMenuLayer == this) s_pMainMenuLayer = nullptr;
}

void MainMenuLayer::showEntries() {
    // One switch governs both the activity and the ranking button.
    const bool activities = AppConfig::getInstance()->isOn(AppSwitch::Activity);
    m_activityButton->setVisible(activities);
    m_rankButton->setVisible(activities);
    m_exitButton->setVisible(ChannelManager::getIntance()->getConfig().removeTamrel);
    m_bindPhone->setVisible(mayBindPhone());
}

// Ends in one of three ways. A tutorial that was left posts TutorialLeft, provided the channel has
// a guide. Otherwise, if none was completed, the held-back commands for the menu are handled.
// After a completed one the login reward appears, unless there is none or the tutorial was started
// from the help, and TutorialFinished is posted in either case.
void MainMenuLayer::followUpTutorial() {
    if (routes().table.wasTutorialLeft() && ChannelManager::getIntance()->getConfig().guide) {
        return postEvent(Event::TutorialLeft);
    }
    if (!routes().table.wasTutorialCompleted()) {
        return CCommandHandle::sharedCommondHandle()->HandlePushMainMenuCommand();
    }

    const auto& reward = clientState().getLoginRewardInfo();
    if (reward && !clientState().tutorialStartedFromHelp) routes().activity.showLoginReward(this, *reward);
    postEvent(Event::TutorialFinished);
}

void MainMenuLayer::addBroadcastBar() {
    // Each entry builds a new bar, so the one from the entry before has to go first.
    m_broadcastSlot->removeAllChildren();
    m_broadcastBar = m_broadcastSlot->add<DropMsg>();
    // The bar drops in at the top of its layer, which therefore hangs from the top of the slot.
    m_broadcastBar->setPosition({(m_broadcastSlot->width() - width()) / 2, m_broadcastSlot->height() - height()});
    m_broadcastBar->setBackgroundOpacity(0);
    m_broadcastBar->push("欢迎来到duve的世界");
}

void MainMenuLayer::updateMttTip() {
    m_mttTip->setVisible(!clientState().mttInfos().empty());
}

void MainMenuLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::RoleDataRefreshed:
        case Event::ChipsRefreshed:
        case Event::LevelUp:
        case Event::CharmChanged:
        case Event::MailAdded:
        case Event::MasterScoreInfo:
        case Event::ChannelConfigRead: return m_user.updateUserInfo();

        case Event::TasksChanged:
        case Event::ActivityConfigDownloaded:
        case Event::CardPartyRewardReceived:
        case Event::LoginDaysInfo:
        case Event::PlayRoundsInfo: return m_user.updateTaskNum();

        case Event::AnnouncementLine:
        case Event::BroadcastLine:
            // Events can arrive before the first entry has created the bar; the notices are
            // reloaded regardless.
            if (m_broadcastBar) m_broadcastBar->push(data.text());
            return m_notices.reload();

        case Event::FriendListArrived:
        // Either list rebuilds the whole strip, since friends and suggestions share it.
        case Event::NearbyListArrived: return m_heads.freshFreindHeadList();
        case Event::WinRanking: return m_heads.splitWinRankData(data.text());

        case Event::MttStarted: return updateMttTip();
        case Event::VipHeadFrames: return m_user.updateNobleFrame();
        case Event::HeadPictureChanged: return m_user.updateHead();
        case Event::PhoneBound: return onPhoneBound();
        default: return;
    }
}

// Claims a touch when the notices are open and the touch lies outside them. It then closes the
// notices and goes no further; in all other cases the touch is left to the rest of the menu.
bool MainMenuLayer::touchBegan(const engine::Touch& touch) {
    if (!m_notices.isOpen() || m_notices.covers(touch.location)) return false;
    m_notices.setNoticeVisible(false);
    return true;
}

void MainMenuLayer::backKeyPressed() {
    // The back key sends the game to the background and leaves the menu as it is.
    CVornGenerate::sharedVornGenerate()->onMoveTaskToBack();
}

void MainMenuLayer::onQuickStart() {
    // Exactly 40 chips are still too few; 41 get in. The dialog leads to the shop, and the early
    // return keeps any request from being sent.
    if (clientState().role().chips <= kTooFewChips) {
        const auto dialog = TwoBtnDialog::create(this, {}, [this](auto) { onPay(); });
        dialog->setDesc("金币不足，无法进入！");
        dialog->setLeftBtnTitle("取消");
        dialog->setRightBtnTitle("充值");
        return;
    }
    requests::quickStart();
    analytics().onEventRequestQuickStart();
    routes().table.leaveToMainMenu();
    SendLoginServerData(Proto::stEnterPlayC());
}

void MainMenuLayer::onPay() {
    routes().shop.open(this, true, "MainMenu", kChargeTab, false);
}

// Works as a toggle: the tag finds a panel that is already open and removes it. Nothing happens
// while the notices are open or when there is no panel to show.
void MainMenuLayer::onGift() {
    constexpr int kGiftsTag = 222323;
    constexpr float kFromRightEdge = 250;
    if (m_notices.isOpen()) return;
    if (childByTag(kGiftsTag)) return removeChildByTag(kGiftsTag);
    const engine::Ref<engine::Node> gifts = routes().social.createReceivedGifts();
    if (!gifts) return;
    gifts->setAnchor({0.5f, 0.5f});
    gifts->setPosition({width() - kFromRightEdge, height() / 2});
    addChild(gifts, 0, kGiftsTag);
}

void MainMenuLayer::runNoticeAct(engine::Node& label, float distance) const {
    constexpr float kSeconds = 20;
    const float start = m_notices.width();
    // Moves the label from the right edge of the notices to `distance` beyond the left one, over
    // and over. With a width of 500 and a distance of 300 it is at 100 halfway through. A round
    // lasts 20 seconds at any length, so a longer distance means a faster run. Start and distance
    // are copied into the closure because the action outlives this call.
    label.run(engine::act::forever(engine::act::tween(
        kSeconds, [=](engine::Node& node, float share) { node.setX(std::lerp(start, -distance, share)); })));
}

void MainMenuLayer::onShutDown() {
    engine::Director::shared().end();
}

void MainMenuLayer::onPressBind() {
    // Kept so that onPhoneBound() can close the panel. The cast gives null for a node that is not
    // a Popup, and closing is then skipped.
    m_bindingPanel = dynamic_cast<Popup*>(routes().account.openPhoneBinding(this));
}

void MainMenuLayer::onPhoneBound() {
    if (m_bindingPanel) m_bindingPanel->close();
    m_bindingPanel = nullptr;
    // Makes mayBindPhone() refuse on later entries; the line below hides the entry for the present
    // one.
    clientState().setHadBound(true);
    m_bindPhone->setVisible(false);
}
