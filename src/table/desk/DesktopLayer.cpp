/*
 * Turns each event into calls on the parts of the desk. onEventDone() hands it to the seat, hand
 * and extra handlers in turn, and only then plays the voice and refreshes the waiting line, so
 * both come after the handlers' changes. The parts share m_layout: its rotation decides which seat
 * a position shows, and its clock, which step() advances, times the animations. updateDesk()
 * redraws a hand in progress, while resetGame() clears one. After a hand, restoreGame() runs at
 * the end of the settlement, unless that is cancelled or a new hand starts first.
 */
#include "table/desk/DesktopLayer.h"

#include "common/Routes.h"
#include "platform/PersonSound.h"
#include "proto/Rewards.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "state/table/ExchangeManager.h"

using namespace engine;

namespace {

/// The seats and the table's controls hear of an event before the desk.
constexpr int kEventPriority = 100;

constexpr std::pair<Event, enumPersonSound> kAnnouncements[] = {
    {Event::SeatRaised, enumPersonSound::Raise}, {Event::SeatRaisedNothing, enumPersonSound::Bet},
    {Event::SeatCalled, enumPersonSound::Call},  {Event::SeatChecked, enumPersonSound::Check},
    {Event::SeatFolded, enumPersonSound::Fold},  {Event::SeatWentAllIn, enumPersonSound::AllIn},
};

/// The events after which the waiting line, or the name of the own hand, may read differently.
constexpr Event kWaitingLineEvents[] = {
    Event::PlayerStoodUp, Event::PlayerSatDown, Event::TableInfoReceived, Event::RedrawTable, Event::HandStarted,
    Event::FlopDealt,     Event::TurnDealt,     Event::RiverDealt,        Event::HandEnded,
};

}  // namespace

DesktopLayer::DesktopLayer() {
    s_current = this;
    // The kind has to be known before the layout is loaded, since the layout's seats are nodes of
    // it. The choice of the file reads the room's capacity, so the client state must already hold
    // the room.
    Layout::registerKind<PlayerStatusNode>("PlayerStatusNode");
    loadLayout(DeskLayout::fileForRoom());
    setEventPriority(kEventPriority);
}

void DesktopLayer::bind(LayoutBindings& layout) {
    layout.member("backSprite", m_backSprite);
    layout.member("matchBack", m_matchBack);
    layout.member("loveTable", m_loveTable);
    // Goes before the parts, so that the places exist by the time the parts that refer to m_layout
    // bind their own nodes.
    m_layout.bind(layout);
    m_cards.bind(layout);
    m_chips.bind(layout);
    m_info.bind(layout);
    m_croupier.bind(layout);
}

void DesktopLayer::entered() {
    Screen::entered();
    timers().everyFrame("step", [this](float seconds) { step(seconds); });
    if (clientState().roomInfo().roomType == Proto::ServerRoomType::Master) {
        m_matchBack->setPicture("Images/images_kw/shenhe/game_desk_master.jpg");
    }
    refreshBackground();
    m_cards.refreshCard();
    m_croupier.dress();
    m_seats.HideOtherSeat();
}

void DesktopLayer::step(float seconds) {
    // boardEndTime and potEndTime are moments of this clock, which starts at 0 with the desk.
    m_layout.runTime += seconds;
    m_cards.keepOwnCardsUp();
    m_seats.makeRoomForOwnCards(m_cards.ownCardsShow());
}

PlayerStatusNode* DesktopLayer::getPlayerStatusNode(int position) {
    const DeskPlace* place = m_layout.placeAt(position);
    return place ? place->seat.node.get() : nullptr;
}

std::vector<engine::Rect> DesktopLayer::faceDownBoxes(int position) {
    std::vector<engine::Rect> boxes;
    if (const DeskPlace* place = m_layout.placeAt(position)) {
        for (const Homed<engine::Sprite>& card : place->faceDown) boxes.push_back(card->worldBox());
    }
    return boxes;
}

PlayerData* DesktopLayer::getPlayerAtPos(int position) const {
    return clientState().getPlayer(getSeatAtPos(position));
}

void DesktopLayer::playInteract(const Proto::stDesktopEffect& prop) {
    routes().table.throwProp(prop);
}

void DesktopLayer::onEventDone(Event id, const EventData& data) {
    onSeatEvent(id, data);
    onHandEvent(id, data);
    onExtraEvent(id, data);
    for (const auto& [event, voice] : kAnnouncements) {
        if (event == id) Utilities::PlayPersonSound(voice, data.number());
    }
    // Comes last, so that on HandStarted, for example, the line is chosen after resetGame() has
    // cleared the old hand.
    if (std::ranges::count(kWaitingLineEvents, id) != 0) refreshWaitingLine();
}

void DesktopLayer::onSeatEvent(Event id, const EventData& data) {
    switch (id) {
        case Event::PlayerSatDown: playerSitDown(data.number()); break;
        case Event::PlayerStoodUp:
            m_seats.playerStandUp(data.number());
            m_cards.playerStandUp(data.number());
            break;
        case Event::TableInfoReceived:
            // The end of an earlier hand must not clear the table that has just been described.
            m_settlement.cancel();
            // Own seat 4 gives rotation 3; without an own seat at the desk the old rotation stays.
            // The nodes are not bound to their new seats here but on RedrawTable.
            if (isSelfOnTable()) m_layout.rotation = clientState().getSelfSeat() - 1;
            break;
        case Event::RedrawTable:
            initAllPlayersInfo();
            m_info.refrenshShowRoomInfoText();
            break;
        // This case and the next return past HideOtherSeat(), as neither changes which seat a
        // position shows.
        case Event::SeatChipsSynced: return m_seats.initPlayerInfo(data.number(), false);
        case Event::TutorialRedrewDesk: return updateDesk();
        default: return;
    }
    // The rotation may have changed, and with it the positions that show a seat above the room's
    // capacity.
    m_seats.HideOtherSeat();
}

void DesktopLayer::onHandEvent(Event id, const EventData& data) {
    switch (id) {
        case Event::HandStarted:
            // Calls made through later() are actions of this node, so this drops whatever is left
            // of the last settlement, its restoreGame() included. resetGame() must therefore
            // follow and clear the table itself.
            stopAllActions();
            resetGame();
            m_seats.playSetDealerAnimation();
            break;
        case Event::HoleCardsDealt: m_cards.playDealCardsAnimation(); break;
        case Event::BetsPlaced: m_chips.playSetChipAnimation(); break;
        case Event::HandStartComplete:
            m_info.refrenshShowRoomInfoText();
            m_cards.refreshCard();
            m_cards.offerShowChoice();
            break;
        case Event::ActiveSeatChanged: m_seats.playActiveTimerAnimation(); break;
        case Event::SeatFolded: m_cards.playerFold(data.number()); break;
        case Event::BetsSwept: sweepBets(); break;
        case Event::FlopDealt: m_cards.playFlopCardsAnimation(); break;
        case Event::TurnDealt: m_cards.playTurnCardAnimation(); break;
        case Event::RiverDealt: m_cards.playRiverCardAnimation(); break;
        case Event::HandShown:
            if (const auto* shown = data.as<Proto::stShowCard>()) m_cards.showHandCard(*shown);
            break;
        case Event::HandEnded:
            m_cards.endShowChoice();
            m_settlement.playSettlement([this] { restoreGame(); });
            break;
        default: break;
    }
}

void DesktopLayer::onExtraEvent(Event id, const EventData& data) {
    switch (id) {
        case Event::ChatLineReceived:
            if (const auto* line = data.as<ChatLine>()) m_croupier.onChatLine(*line);
            break;
        case Event::DealerTipped:
            if (const auto* tip = data.as<Proto::stDealerTip>()) m_croupier.onTip(*tip);
            break;
        case Event::BlindsRaised:
            if (const auto* rise = data.as<Proto::stBlindsRaised>()) m_info.onBlindsRaised(*rise);
            break;
        case Event::RoomPresenceChanged:
            if (const auto* count = data.as<Proto::stWatcherCount>()) m_info.showWatchers(count->watchers);
            break;
        case Event::JackpotAwarded:
            if (const auto* award = data.as<Proto::stBonusAward>()) m_celebrations.keepBonusAward(award->amount);
            break;
        case Event::MasterScoreChanged:
            // Without an own place at the desk placeOf() gives null, and nothing is played.
            if (const DeskPlace* own = m_layout.placeOf(clientState().getSelfSeat())) {
                m_celebrations.playMasterChanged(*own->seat.node, data.number<std::uint32_t>());
            }
            break;
        case Event::FinalTableReached:
            // The flag is set before the room text is rebuilt, so that the new text can take it
            // into account.
            m_info.markFinalTable();
            m_info.refrenshShowRoomInfoText();
            m_celebrations.showMttFinalTable();
            break;
        case Event::DownloadedPictureApplied: m_croupier.fitPicture(); break;
        case Event::PlayModeChanged: m_info.onPlayModeChanged(); break;
        case Event::MatchOver: m_info.stopIncBlind(); break;
        case Event::ExchangedTableChanged: refreshBackground(); break;
        case Event::ExchangedCardBackChanged: m_cards.refreshCard(); break;
        default: break;
    }
}

void DesktopLayer::initAllPlayersInfo() {
    for (int seat = 1; seat <= m_layout.count(); ++seat) m_seats.initPlayerInfo(seat, false);
    updateDesk();
}

void DesktopLayer::playerSitDown(int seat) {
    // Only the own seat turns the table; another player's seat is just bound to its node.
    if (seat != clientState().getSelfSeat() || !isSelfOnTable()) return m_seats.initPlayerInfo(seat, true);
    // True if the desk was turned to another seat before: from rotation 3, seat 1 gives true and
    // seat 4 gives false.
    const bool turns = std::exchange(m_layout.rotation, seat - 1) != seat - 1;
    // At rotation 0 a walk would have no steps, so everything is redrawn at once.
    if (m_layout.rotation == 0) {
        initAllPlayersInfo();
        // A ring left where it was could run out on the own seat.
        if (turns) m_seats.playActiveTimerAnimation();
        return;
    }
    // Seat 4 gives a shift of 3. Each walk ends in resetPlayerInfo(), which also sets the turn
    // ring, so this branch needs no call for the ring.
    m_seats.resetAllPlayersPosition(m_layout.rotation);
    // The cards and bets are redrawn for the new rotation after a short wait. A hand that starts
    // meanwhile drops this call.
    m_layout.later(0.2f, [this] { updateDesk(); });
}

void DesktopLayer::updateDesk() {
    // A plain redraw leaves nothing in flight, so the old end times no longer count, and
    // secondsUntil() gives 0 for them.
    m_layout.boardEndTime = m_layout.potEndTime = 0;
    m_cards.redraw();
    m_chips.redraw();
    m_seats.placeDealerButton();
}

void DesktopLayer::sweepBets() {
    constexpr float kBloodTableDelay = 1;
    m_chips.sweep(TableDataManager::getIntance()->isBloodTable(clientState().roomInfo().roomID) ? kBloodTableDelay : 0);
}

void DesktopLayer::refreshBackground() {
    const Proto::ServerRoomType type = clientState().roomInfo().roomType;
    const bool isExchanged = ExchangeManager::getIntance()->isTableExist();
    const bool isSpecial = Proto::isTournament(type) || type == Proto::ServerRoomType::Master;
    // Exactly one of the three pictures shows: the exchanged table goes before the special one,
    // and that before the plain one.
    m_loveTable->setVisible(isExchanged);
    m_matchBack->setVisible(!isExchanged && isSpecial);
    m_backSprite->setVisible(!isExchanged && !isSpecial);
}

void DesktopLayer::refreshWaitingLine() {
    // Must come first, because it works out which cards make the own hand, and the marks depend on
    // that.
    m_info.refrenshShowWaitText();
    m_cards.refreshMarks();
}

void DesktopLayer::restoreGame() {
    // The waiting line is chosen between leaveHand() and clearHand(), so moving either call
    // changes the state that it reads.
    clientState().getGameData()->leaveHand();
    refreshWaitingLine();
    resetGame();
}

void DesktopLayer::resetGame() {
    // The data is cleared first, so that updatePlayerInfo() does not draw the seats from the old
    // hand.
    clientState().getGameData()->clearHand();
    m_layout.boardEndTime = m_layout.potEndTime = 0;
    for (const DeskPlace& place : m_layout.places) place.seat->updatePlayerInfo();
    m_cards.clear();
    m_chips.clear();
}
