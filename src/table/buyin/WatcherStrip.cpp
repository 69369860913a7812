/*
 * Slides a strip into view for a player without a seat and away again once they sit or the room is
 * a tournament. Seat and room events all lead to one refresh, which works out the strip's state
 * afresh. Two named timers steer it: one holds back refreshes at the start, the other keeps the
 * quick-seat button locked after a press.
 */
#include "table/buyin/WatcherStrip.h"

#include "engine/action/Actions.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/table/Seating.h"
#include "table/TableExit.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

/// Time for the automatic seat, so that the strip does not flash at a player who is about to sit.
constexpr std::string_view kFirstWait = "first wait";
constexpr std::string_view kPressLock = "press lock";
constexpr float kWaitSeconds = 1;

constexpr Point kHiddenOffset{0, -120};
constexpr float kSlideSeconds = 0.2f;
constexpr int kSlideTag = 12306;

}  // namespace

WatcherStrip::WatcherStrip() {
    loadLayout("watcher_strip");
    // The layout's position must be saved before the strip is moved off it, as both slides are
    // measured from it.
    m_shownPosition = m_coverLayer->position();
    m_coverLayer->setPosition(m_shownPosition + kHiddenOffset);
    m_coverLayer->setVisible(false);
    timers().after(kFirstWait, kWaitSeconds, [this] { refrenshDisplayCoverLayer(); });
}

void WatcherStrip::bind(LayoutBindings& layout) {
    layout.member("m_coverLayer", m_coverLayer);
    layout.member("m_quickSit", m_quickSit);
    layout.handler("onQuickSit", [this] { onQuickSit(); });
    layout.handler("onChangeRoom", TableExit::changeTable);
}

void WatcherStrip::onEventDone(Event id, const EventData&) {
    switch (id) {
        case Event::PlayerSatDown:
        case Event::PlayerStoodUp:
        case Event::RedrawTable:
        case Event::LeftRoom: return refrenshDisplayCoverLayer();
        default: break;
    }
}

void WatcherStrip::refrenshDisplayCoverLayer() {
    // Events during the first wait are dropped, and the timer's own call catches up. That relies
    // on the timer no longer counting as scheduled when its callback runs.
    if (timers().isScheduled(kFirstWait)) return;
    const auto slideTo = [](Point place) { return act::easeInOut(act::moveTo(kSlideSeconds, place)); };
    // An unfinished slide away would otherwise compete with the new one and hide the strip at its
    // end.
    m_coverLayer->stopAction(kSlideTag);
    if (Proto::isTournament(clientState().roomInfo().roomType) || clientState().getSelfPlayer()) {
        return m_coverLayer->run(act::sequence(slideTo(m_shownPosition + kHiddenOffset), act::hide()), kSlideTag);
    }
    m_coverLayer->setVisible(true);
    m_coverLayer->run(slideTo(m_shownPosition), kSlideTag);
    m_quickSit->setEnabled(Seating::lowestFreeSeat() != 0 && !timers().isScheduled(kPressLock));
}

void WatcherStrip::onQuickSit() {
    const auto& room = clientState().roomInfo();
    if (clientState().role().chips < room.minChip) return MyToast::sendeToast("金币不足，无法坐下！");
    Proto::stSitC sit;
    sit.seatID = static_cast<std::uint8_t>(Seating::lowestFreeSeat());
    // Seat 0 stands for no free seat, so it must not reach the server.
    if (sit.seatID == 0) return MyToast::sendeToast("没有空座位，无法坐下！");
    sit.buyIn = Seating::defaultBuyIn(static_cast<int>(room.roomType));
    sit.autoTopUp = clientState().autoTopUp;
    SendRoomServerData(sit);

    m_quickSit->setEnabled(false);
    // A refresh during this second keeps the button locked. Afterwards it is enabled again if the
    // player still has no seat and one is free.
    timers().after(kPressLock, kWaitSeconds, [this] { refrenshDisplayCoverLayer(); });
}
