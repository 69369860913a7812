/*
 * Rebuilds the table from the server's snapshot, then keeps it current from notices about single
 * seats. Players live in the shared client state by seat number, with 0 standing for no seat. The
 * snapshot handler clears the players, reads the hand, fills the seats, and sits the own player
 * down if the server did not list them. Sit, stand and leave notices treat the own character
 * specially, since its seat, active cards and chips outside the table change too. Events follow
 * the state changes they report in nearly every handler, so listeners see the new table.
 */
#include "session/handlers/SeatHandlers.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/events/EventManager.h"
#include "common/text/Encoding.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "session/CCommandHandle.h"
#include "session/handlers/TableRules.h"
#include "state/DataManager.h"
#include "state/table/Seating.h"

namespace handlers {
namespace {

bool isOwn(Proto::CharID charId) {
    return charId == clientState().role().charID;
}

/// The player at the record's seat, made if need be, with what a snapshot and a sit notice both tell.
template <class Record>
PlayerData* seatPlayer(const Record& record) {
    auto* player = clientState().getPlayer(record.seatID);
    // A seat that is already taken keeps its player object, which is overwritten below. Making a
    // new one can fail, and callers have to check the result for null.
    if (!player) player = clientState().addPlayer({.seatID = record.seatID});
    if (!player) {
        engine::log::warning("no player is made for seat {}", record.seatID);
        return nullptr;
    }
    player->charID = record.charID;
    player->nickName = Utilities::eitherToUTF8(record.nickName.view());
    player->platformID = record.platformID.str();
    player->sex = record.sex;
    player->chips = record.chips;
    player->avatarExpire = record.expiry.avatar;
    player->cardBackExpire = record.expiry.cardBack;
    player->tableSkinExpire = record.expiry.tableSkin;
    return player;
}

void takeOwnSeat(int seat) {
    // Changing the own seat also drops the active cards, which belonged to the old one. Seat 0
    // means standing.
    clientState().setSelfSeat(seat);
    game().clearActiveCards();
}

void setChipsOutside(Chips chips) {
    // These are the chips of the role, kept apart from the chips a player has at the seat.
    clientState().role().chips = chips;
    postEvent(Event::ChipsRefreshed);
}

PlayerStatus statusOf(const Proto::tTablePlayer& player) {
    switch (player.status) {
        case Proto::tTablePlayer::Waiting: return PlayerStatus::Waiting;
        case Proto::tTablePlayer::Folded: return PlayerStatus::Folded;
        case Proto::tTablePlayer::AllIn: return PlayerStatus::AllIn;
        // Any status without a case of its own counts as playing.
        default: return PlayerStatus::Playing;
    }
}

GameStep stepOf(const FiveCards& board, std::size_t players) {
    // Tested from the last card back, because a full board also has its third and fourth cards
    // set. With three cards known, board[4] and board[3] are empty and board[2] gives Flop.
    if (board[4] != kNoCard) return GameStep::River;
    if (board[3] != kNoCard) return GameStep::Turn;
    if (board[2] != kNoCard) return GameStep::Flop;
    // With no board cards, two players or more mean that a hand has begun; a lone player has
    // nobody to play against.
    return players > 1 ? GameStep::PreFlop : GameStep::None;
}

void readHand(const Proto::ListView<Proto::stTableInfo>& table) {
    // Comes first, so that fields the snapshot does not set hold nothing from the hand before.
    game().reset();
    game().smallBlindSeatID = seatOrNone(table->smallBlindSeatID);
    game().maxBlindSeatID = seatOrNone(table->maxBlindSeatID);
    game().curSeatID = seatOrNone(table->curSeatID);
    game().turnMaxChip = table->turnMaxChip;
    game().turnTimeLeft = table->turnTimeLeft;
    // The raise starts from the big blind of the room, so the room data must have been stored
    // before the snapshot is read.
    game().minRaise = clientState().roomInfo().bigBlind;
    for (int i = 0; i < Proto::kMaxSeats; ++i) game().pools[i].chip = table->pools[i];
    game().publicCards = std::to_array(table->publicCards);
    game().gameStep = stepOf(game().publicCards, table.entries.size());
}

/// Whether the snapshot lists the own character, on whatever seat.
bool readPlayers(const Proto::ListView<Proto::stTableInfo>& table) {
    bool ownListed = false;
    for (const auto& entry : table) {
        // Noted before the seat is filled, so the own character counts as listed even if
        // seatPlayer returns null and the entry is skipped.
        ownListed = ownListed || isOwn(entry.charID);
        auto* player = seatPlayer(entry);
        if (!player) continue;
        player->chipInTurn = entry.chipInTurn;
        player->chipInGame = entry.chipInGame;
        player->status = statusOf(entry);
        if (isOwn(entry.charID)) {
            clientState().setSelfSeat(entry.seatID);
            // The own cards stand in the head of the snapshot, not in the entries, and go to the
            // own player alone.
            player->handCards = std::to_array(table->handCards);
        }
        engine::log::debug("table info cmd,add player: {}  {}", player->nickName, player->charID);
    }
    return ownListed;
}

void sitDownAutomatically() {
    auto& state = clientState();
    const auto& room = state.roomInfo();
    // Someone who has just re-entered, or already has a seat, is not seated again.
    if (CCommandHandle::sharedCommondHandle()->hasJustReEntered() || state.getSelfSeat() != 0) return;
    // Tournament seats are not chosen here, and too few chips for the room's minimum leave the
    // player watching.
    if (Proto::isTournament(room.roomType) || state.role().chips < room.minChip) return;

    Proto::stSitC sit;
    const int invited = game().pendingSeatID;
    // The seat of an invitation is preferred if it is still free; otherwise the lowest free seat
    // is taken. A result of 0 means the table is full, and nothing is sent.
    sit.seatID = Seating::isFree(invited) ? invited : Seating::lowestFreeSeat();
    if (sit.seatID == 0) return;
    // The buy-in is looked up by an index that starts at 0, so room type 1 asks for entry 0.
    sit.buyIn = Seating::defaultBuyIn(static_cast<int>(room.roomType) - 1);
    sit.autoTopUp = state.autoTopUp;
    engine::log::debug("pRoomInfo needPassword:{} cap:{} roomID:{}", room.needPassword, room.capacity, +room.roomID);
    SendRoomServerData(sit);
}

void renewGuessHand() {
    const auto& choice = clientState().guessHand;
    // A withdrawn bet stays withdrawn, whatever its check box still says.
    if (!choice.bought) return;
    Proto::stGuessHandC bet;
    // Repeats the bet with the stored multiplier, narrowed to the 16 bits of the message.
    bet.multiplier = static_cast<std::uint16_t>(choice.multiplier);
    bet.autoContinue = choice.autoContinue;
    SendRoomServerData(bet);
}

void leaveRoom(const Proto::stUserLeave& leave) {
    auto& state = clientState();
    // The scene changes once: not if the loading scene is already up, nor if a match room has been
    // left before.
    if (!routes().table.isLoading() && !state.matchRoomLeft) {
        state.reset(false);
        SceneManager::sharedSceneManager()->changeScene(SceneType::Loading);
        routes().table.leave(0);
    }
    takeOwnSeat(0);
    routes().table.markLoadingReady();
    // A sit-and-go keeps its room connection and merely notes that the room was left. In other
    // rooms the connection is closed.
    if (state.getMatchType() == Game_Match_Type::Sng) {
        state.matchRoomLeft = true;
    } else {
        RoomDisConnect();
    }
    postEvent(Event::LeftRoom, &leave);
    // The add-on and taste card state belongs to the room just left and goes back to its starting
    // values.
    state.addOnOffered = false;
    state.mayRequestAddOn = true;
    state.tasteCard = 0;
}

}  // namespace

void OnTableInfoCmd(const Proto::ListView<Proto::stTableInfo>& table) {
    auto& state = clientState();
    // The snapshot is complete, so players it does not list must not survive from before.
    state.clearPlayers();
    readHand(table);
    const bool ownListed = readPlayers(table);
    game().lastDealerSeatID = game().dealerSeatID;
    // A dealer seat without a player is stored as 0. This needs the players, so it has to follow
    // readPlayers.
    game().dealerSeatID = state.getPlayer(table->dealerSeatID) ? table->dealerSeatID : 0;
    // The server already counts a player it lists as seated, even on a seat that this client cannot show.
    if (!ownListed) sitDownAutomatically();
    // Must follow sitDownAutomatically, which asks whether the player has just re-entered. The
    // pending seat below is cleared after it for the same reason.
    CCommandHandle::sharedCommondHandle()->reSetReEnterRoomTime(0);
    applyAllInRule(true);
    game().pendingSeatID = 0;
    postEvent(Event::TableInfoReceived);
    postEvent(Event::RedrawTable);
    postEvent(Event::ActiveSeatChanged);
}

void onTableInfoApdix(const Proto::ListView<Proto::stTableAppendix>& appendix) {
    for (const auto& entry : appendix) clientState().setTableInfoApdix(entry);
}

void OnUserSitCmd(const Proto::stUserSit& sit) {
    // Without a player for the seat, the notice is dropped whole, and the own seat stays
    // unchanged.
    if (!seatPlayer(sit)) return;
    if (isOwn(sit.charID)) {
        takeOwnSeat(sit.seatID);
        setChipsOutside(sit.chipsOutside);
        // The own guess bet is sent again on sitting down, if one was bought.
        renewGuessHand();
    }
    postEvent(Event::PlayerSatDown, sit.seatID);
}

void OnUserStandUpCmd(const Proto::stUserStandUp& standUp) {
    auto& state = clientState();
    state.removePlayer(standUp.seatID);
    engine::log::debug("user stand up cmd,remove  {}", +standUp.charID);
    if (isOwn(standUp.charID)) {
        takeOwnSeat(0);
        setChipsOutside(standUp.chipsOutside);
        // Relief is offered if the player stood up broke and has relief left to claim.
        if (standUp.isBroke && state.reliefLeft > 0) postEvent(Event::BrokeReliefAvailable);
        state.tasteCard = 0;
    }
    postEvent(Event::PlayerStoodUp, seatOrNone(standUp.seatID));
    state.eraseTableInfoApdix(standUp.charID);
}

void OnUserLeaveCmd(const Proto::stUserLeave& leave) {
    clientState().removePlayer(leave.seatID);
    engine::log::debug("OnUserLeaveCmd {}", +leave.charID);
    // For another player, leaving looks the same as standing up, so the same event serves both.
    if (!isOwn(leave.charID)) return postEvent(Event::PlayerStoodUp, seatOrNone(leave.seatID));
    // In a multi-table tournament the player is only on the way to another table.
    if (clientState().getMatchType() != Game_Match_Type::Mtt) leaveRoom(leave);
}

void OnSynSeatChip(const Proto::stSynSeatChip& sync) {
    auto* player = clientState().getPlayer(sync.seatID);
    if (!player) return;
    player->chips = sync.chips;
    // Chips outside the table matter for the own seat alone; the event goes out for every known
    // player.
    if (sync.seatID == clientState().getSelfSeat()) setChipsOutside(sync.chipsOutside);
    postEvent(Event::SeatChipsSynced, sync.seatID);
}

void onTasteCardInfo(const Proto::stTasteCardInfo& card) {
    clientState().tasteCard = card.state;
    postEvent(Event::TasteCardInfo);
}

void onAddonInfo(const Proto::stAddOnInfo& addOn) {
    postEvent(Event::AddOnInfo, &addOn);
    clientState().addOnOffered = addOn.canAddOn != 0;
}

}  // namespace handlers
