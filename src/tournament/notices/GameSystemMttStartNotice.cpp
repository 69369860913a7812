/*
 * Slides a panel over the cash table and moves the player from there to his match in two steps.
 * show replaces the earlier notice and calls start, which sets the match and the text. onEnter
 * only sends the leave and sets m_entering; the LeftRoom event then lets enterMatch connect with
 * the address stored for that match. A LeftRoom that comes before onEnter is ignored.
 */
#include "tournament/notices/GameSystemMttStartNotice.h"

#include "common/Routes.h"
#include "engine/action/Actions.h"
#include "net/ServerLinks.h"
#include "proto/Seats.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr Size kNoticeSize{310, 389};
constexpr int kNoticeOrder = 9999;
constexpr float kStartTextSize = 17;
/// The start text runs along the panel's foot, inside its margins.
constexpr Size kStripSize{270, 30};
constexpr Point kStripAt{20, 25};
constexpr float kSlideSeconds = 0.6f;
constexpr float kScrollSeconds = 3.5f;
constexpr float kRightMargin = 24;
constexpr float kTopMargin = 96;

}  // namespace

void GameSystemMttStartNotice::show(const Proto::stNotiEnterMTTRoomS& notice) {
    if (const auto old = INTANCE.get()) old->removeFromParent();
    const auto created = make<GameSystemMttStartNotice>();
    INTANCE = created.get();
    Node* table = routes().table.layer();
    // On this return nothing but the local reference holds the new notice, so it goes with it and
    // INTANCE is left empty.
    if (!table || Proto::isTournament(clientState().roomInfo().roomType)) return;
    // On a table layer of 1136 by 640 this gives x = 802 and y = 155.
    created->setPosition(
        {table->width() - kNoticeSize.width - kRightMargin, table->height() - kNoticeSize.height - kTopMargin});
    table->addChild(created, kNoticeOrder);
    created->start(notice);
}

GameSystemMttStartNotice::GameSystemMttStartNotice() {
    loadLayout("MttStartNotice");
    setSize(kNoticeSize);
    m_tipText->setText("");
    m_startText = make<Label>("", kStartTextSize);
    m_startText->setAnchor({0, 0});
    m_holder = make<Node>();
    m_holder->addChild(m_startText);
    m_scroll = make<ScrollView>(kStripSize, m_holder, ScrollView::Direction::Horizontal);
    m_scroll->setAnchor({0, 0});
    m_scroll->setPosition(kStripAt);
    m_scroll->disableTouches();
    m_container->addChild(m_scroll);
}

void GameSystemMttStartNotice::bind(LayoutBindings& layout) {
    layout.member("container", m_container);
    layout.member("tipText", m_tipText);
    layout.handler("onEnter", [this] { onEnter(); });
    layout.handler("onClose", [this] { onClose(); });
}

void GameSystemMttStartNotice::start(const Proto::stNotiEnterMTTRoomS& notice) {
    const Point at = m_container->position();
    // Starts one panel height above its layout position and slides down to it.
    m_container->setPosition(at + Point{0, m_container->height()});
    m_container->run(act::moveTo(kSlideSeconds, at));
    m_matchId = notice.matchID;
    if (const Game_Mtt_Data* match = clientState().getMttData(static_cast<int>(m_matchId))) {
        m_startText->setText(match->strStartTip);
    }
    // A text 350 wide overflows the 270 strip by 80 and moves left by 80, which ends with its last
    // letters at the strip's right edge. A text that fits stays still.
    if (const float overflow = m_startText->width() - kStripSize.width; overflow > 0) {
        m_startText->run(act::moveBy(kScrollSeconds, {-overflow, 0}));
    }
}

void GameSystemMttStartNotice::onEnter() {
    // The notice shows until the table goes, after the match's room has been entered: a second leave would reach the
    // server as a walk-out from the match's table.
    if (m_entering) return;
    m_entering = true;
    SendRoomServerData(Proto::stUserLeave());
}

void GameSystemMttStartNotice::onClose() {
    // Moves the panel out of view but leaves m_entering alone, so a leave already sent still leads
    // to the match.
    m_container->run(act::moveBy(kSlideSeconds, {0, m_container->height() + 10}));
}

void GameSystemMttStartNotice::enterMatch() {
    const Proto::stMttInfo* found = clientState().getMttInfo(m_matchId);
    if (!found || found->address.view().empty()) return;
    // Copied, as its ids are still needed after the room call and while the stored entry itself is
    // being removed.
    const Proto::stMttInfo entry = *found;
    if (!OnlineEventManager::enterAssignedRoom(entry.address.str(), entry.port, entry.roomID,
                                               Proto::ServerRoomType::MultiTable, clientState().loginSessionKey)) {
        // When the room cannot be entered, the stored entry and the current match ids stay as they
        // were.
        return;
    }
    clientState().currentMatchId = entry.matchID;
    clientState().currentMatchUniqueId = entry.matchUniqueID;
    clientState().removeMttInfo(entry.matchID);
}

void GameSystemMttStartNotice::onEventDone(Event id, const EventData&) {
    if (id == Event::LeftRoom && m_entering) enterMatch();
}
