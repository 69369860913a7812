#include "shop/dragon/DragonMain.h"

#include "engine/scene/Director.h"
#include "platform/analytics/CUmengGenerate.h"
#include "shop/dragon/DragonNotice.h"
#include "state/props/PropManager.h"
#include "ui/dialogs/Waitting.h"

using namespace engine;

DragonMain* DragonMain::INTANCE = nullptr;

namespace {

/// A burst of answers within this many seconds makes one rebuild.
constexpr float kRefreshDelay = 0.1f;
constexpr float kTextNoticeScale = 1.3f;
/// Room beside the panel for its close button, in design units.
constexpr float kSideRoom = 72;

}  // namespace

void DragonMain::show(Node* parent) {
    const auto panel = make<DragonMain>();
    CUmengGenerate::sharedUmengGenerate()->onEventHuntDragon();
    panel->open(parent);
}

void DragonMain::addNotice(std::uint16_t propID) {
    if (!INTANCE) return;
    INTANCE->add<DragonNotice>()->setPic(propID);
}

DragonMain::DragonMain() : Popup(Stacking::Panel) {
    INTANCE = this;
    loadLayout("dragonBag");
    // The rows keep their width; a narrow window sees the whole panel smaller.
    const float room = windowSize().width - kSideRoom;
    if (room < getBackGround()->width()) getBackGround()->setScale(room / getBackGround()->width());
    m_list = ListContainer::create();
    m_scroll->setContainer(m_list);
    m_spinner = Waitting::create();
    m_spinner->setPosition(getBackGround()->position());
    addChild(m_spinner, 1);
    setKeysEnabled(true);
}

DragonMain::~DragonMain() {
    if (INTANCE == this) INTANCE = nullptr;
}

void DragonMain::bind(LayoutBindings& layout) {
    bindFrame(layout, "container");
    layout.member("dragonList", m_scroll);
    layout.handler("_OnClose", [this] { close(); });
    layout.handler("tips", [this] { add<DragonNotice>()->setScale(kTextNoticeScale); });
}

void DragonMain::refreshSoon() {
    if (timers().isScheduled("refresh")) return;
    timers().after("refresh", kRefreshDelay, [this] { refresh(); });
}

void DragonMain::refresh() {
    m_list->clear();
    if (m_spinner) {
        m_spinner->removeFromParent();
        m_spinner = nullptr;
    }
    // The rows work on a copy: the standings may be replaced while they are built.
    const std::vector<Proto::ball_Player> standings = PropManager::getIntance()->dragonballInfos();
    for (const Proto::ball_Player& standing : standings) {
        const auto row = make<DragonItem>();
        m_list->addNode(row);
        row->setProperty(standing);
    }
    m_list->updateList(1);
    m_scroll->scrollToTop();
}

void DragonMain::onEventDone(Event id, const EventData&) {
    if (id == Event::DragonBallPlayers || id == Event::UserDataArrived) refreshSoon();
}
