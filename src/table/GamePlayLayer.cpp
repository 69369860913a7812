#include "table/GamePlayLayer.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "engine/action/Actions.h"
#include "net/ServerLinks.h"
#include "social/notices/DropMsg.h"
#include "state/DataManager.h"
#include "table/TableExit.h"
#include "table/actions/ActionBar.h"
#include "table/actions/TouGuanMask.h"
#include "table/buyin/WatcherStrip.h"
#include "table/chat/TableChat.h"
#include "table/corners/DealerTips.h"
#include "table/corners/MatchCorner.h"
#include "table/corners/TableCorners.h"
#include "table/corners/TableNotices.h"
#include "table/corners/TimeBox.h"
#include "table/desk/DesktopLayer.h"
#include "table/loading/LoadingLayer.h"
#include "table/menu/CGameMenuLayer.h"
#include "tournament/match/GameSystemNeedBuy.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

// Dialogs lie at 0, above the controls that were added before them.
constexpr int kDeskOrder = -2;
constexpr int kMaskOrder = 10'000;
/// Within the controls: beneath the menu button and the ranking of hands.
constexpr int kPartOrder = -1;
/// A bust comes while the player may be on auto-play: above its mask, which takes every touch.
constexpr int kRebuyOrder = kMaskOrder + 1;

constexpr engine::Point kMenuButtonAway{0, 70};
constexpr float kMenuButtonSeconds = 0.2f;

}  // namespace

engine::Ref<engine::Scene> GamePlayLayer::scene() {
    return engine::Scene::with(engine::make<GamePlayLayer>());
}

void GamePlayLayer::showMessage(std::string_view text) {
    if (s_pGamePlayLayer) s_pGamePlayLayer->showDropMessage(text);
}

bool GamePlayLayer::isMenuOpen() {
    return s_pGamePlayLayer && s_pGamePlayLayer->m_gameMenu->isVisible();
}

GamePlayLayer::GamePlayLayer() {
    s_pGamePlayLayer = this;
    setMode(playModeOf(clientState().roomInfo().roomType));
    clientState().matchRoomLeft = false;

    m_desk = DesktopLayer::create();
    addChild(m_desk, kDeskOrder);
    m_controls = loadLayout("game_play");
    m_menuPosition = m_menu->position();
    m_controls->addChild(engine::make<TableCorners>(*this), kPartOrder);
    m_controls->addChild(engine::make<DealerTips>(), kPartOrder);
    m_controls->addChild(engine::make<ActionBar>(), kPartOrder);
    // The broadcasts' button sits in the row of chat buttons, which the watcher's strip covers.
    m_controls->addChild(engine::make<TableNotices>(), kPartOrder);
    m_controls->addChild(engine::make<WatcherStrip>(), kPartOrder);
    m_controls->addChild(engine::make<TimeBox>(*this), kPartOrder);
    m_controls->addChild(engine::make<MatchCorner>(*this, m_mode), kPartOrder);
    m_dropMsg = add<DropMsg>();
    addChild(engine::make<TableChat>(*this));
    m_gameMenu = add<CGameMenuLayer>(*this);
    addChild(engine::make<TouGuanMask>(), kMaskOrder);

    enableTouches();
    setKeysEnabled(true);
    CSpriteFileManager::shareSpriteFileManager()->HoldDesktopSprites();
}

GamePlayLayer::~GamePlayLayer() {
    // A join that has begun is waiting for the sheet, whoever began it, and a table built in this one's place draws
    // from it already: both hold it, and the sheet goes only when nothing does.
    CSpriteFileManager::shareSpriteFileManager()->ReleaseDesktopSprites();
}

void GamePlayLayer::bind(LayoutBindings& layout) {
    layout.member("m_menu", m_menu);
    layout.member("m_cardType", m_cardType);
    layout.handler("onMenu", [this] { onMenu(); });
}

void GamePlayLayer::entered() {
    Screen::entered();
    s_pGamePlayLayer = this;
    s_bLoadGamePlayReady = true;
    postEvent(Event::TableSceneEntered);
    // The desk and the seats hear of the mode that the table was set up in only once they are on stage.
    postEvent(Event::PlayModeChanged, m_mode);
}

void GamePlayLayer::exited() {
    Screen::exited();
    s_pGamePlayLayer = nullptr;
    s_bLoadGamePlayReady = false;
}

void GamePlayLayer::setMode(GamePlayMode mode) {
    m_mode = mode;
    if (mode != GamePlayMode::Cash) LoadingLayer::s_eJoinGameType = JoinGameType::TournamentHall;
    if (isOnStage()) postEvent(Event::PlayModeChanged, mode);
}

void GamePlayLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::PlayerSatDown:
            if (data.number() == clientState().getSelfSeat()) announceServiceFee();
            break;
        case Event::BroadcastLine:
        case Event::AnnouncementLine:
        case Event::TableNotice: return showDropMessage(data.text());
        case Event::InteractivePropUsed:
            if (const auto* prop = data.as<Proto::stDesktopEffect>()) m_desk->playInteract(*prop);
            break;
        case Event::RebuyOffered:
            if (const auto* offer = data.as<Proto::stRebuyOffer>()) offerRebuy(*offer);
            break;
        default: break;
    }
}

void GamePlayLayer::offerRebuy(const Proto::stRebuyOffer& offer) {
    // Each offer stands on its own, with its own countdown.
    const auto dialog = GameSystemNeedBuy::create();
    dialog->open(this, kRebuyOrder);
    dialog->setProperty(offer.chips, offer.score, offer.rebuysLeft);
}

void GamePlayLayer::showDropMessage(std::string_view text) {
    m_dropMsg->push(text);
}

void GamePlayLayer::announceServiceFee() {
    const std::uint32_t fee = clientState().roomInfo().serviceFee;
    if (m_mode != GamePlayMode::Cash || fee == 0 || !AppConfig::getInstance()->isOn(AppSwitch::SvcChip)) return;
    showDropMessage(fmt::format("本场每局服务费为{}", fee));
}

void GamePlayLayer::onMenu() {
    m_gameMenu->Show();
    moveMenuButton(false);
}

void GamePlayLayer::MoveShowMenuButton() {
    moveMenuButton(true);
}

void GamePlayLayer::moveMenuButton(bool intoView) {
    using namespace engine::act;
    const engine::Point place = intoView ? m_menuPosition : m_menuPosition + kMenuButtonAway;
    m_menu->stopAllActions();
    m_menu->run(sequence(show(), moveTo(kMenuButtonSeconds, place), intoView ? show() : hide()));
}

void GamePlayLayer::menuKeyPressed() {
    m_gameMenu->isVisible() ? m_gameMenu->Hide() : onMenu();
}

void GamePlayLayer::backKeyPressed() {
    if (m_cardType->isVisible()) return m_cardType->setVisible(false);
    if (m_gameMenu->isVisible()) return m_gameMenu->Hide();
    if (routes().activity.closeRewardBox()) return;
    m_mode == GamePlayMode::Cash ? m_gameMenu->onLeave() : m_gameMenu->matchLeave();
}

void GamePlayLayer::onExitGame() const {
    if (m_mode != GamePlayMode::SitAndGo) return TableExit::leave();
    SendRoomServerData(Proto::stQuitSngC());
    if (!clientState().getSelfPlayer()) TableExit::goBack();
}
