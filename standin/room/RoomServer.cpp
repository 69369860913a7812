#include "standin/room/RoomServer.h"

#include "proto/Tournament.h"

#include "proto/Social.h"
#include "proto/TableExtras.h"
#include "standin/login/LoginServer.h"
#include "standin/room/Jackpot.h"

namespace standin {

using namespace Proto;

namespace {

constexpr std::uint32_t kLargestMultiple = 10'000;

bool isPlayable(const stCreatePwdRoomC& request) {
    return request.smallBlind > 0 && request.capacity >= 2 && request.capacity <= kMaxSeats &&
           request.minMultiple > 0 && request.minMultiple <= request.maxMultiple &&
           request.maxMultiple <= kLargestMultiple && !request.password.empty();
}

}  // namespace

RoomServer::RoomServer(World& world, LoginServer& login)
    : m_world(world), m_login(login), m_matches(*this, login, world) {
    addEntryHandlers();
    addTableHandlers();
}

void RoomServer::step() {
    if (!m_table) return;
    m_table->step();
    m_matches.step(*m_table);
    if (!isAdmitted() && !m_isTableUnvisited && m_table->playerSeat() == kNoSeat) closeTable();
}

const Room& RoomServer::prepare(TableSetup setup) {
    Room& room = m_world.rooms.add(setup.type, setup.kind, setup.capacity, setup.smallBlind);
    room.takesRecordFee = setup.takesRecordFee;
    // The same seat always has the same regular, so that pictures of a prepared table repeat.
    for (const OpponentSetup& opponent : setup.opponents) {
        room.regulars.values.at(opponent.seat - 1) = &regulars()[opponent.seat - 1];
    }
    m_prepared[room.id] = setup;
    m_lastPreparedID = room.id;
    if (!setup.waitsForPlayer && !m_table) {
        openTable(room);
        m_isTableUnvisited = true;
    }
    return room;
}

void RoomServer::reserveForQuickStart() {
    const Room* room = m_world.rooms.find(m_lastPreparedID);
    if (!room) room = m_world.rooms.forQuickStart(m_world.player.chips);
    m_reservedID = room ? room->id : 0;
}

template <Packed M>
void RoomServer::onTable(std::function<void(const Received<M>&)> handler) {
    on<M>([this, handler = std::move(handler)](const Received<M>& request) {
        if (m_table) handler(request);
    });
}

template <Packed M>
void RoomServer::echo() {
    onTable<M>([this](const Received<M>& request) {
        const SeatID seat = m_table->playerSeat();
        if (seat == kNoSeat) return;
        if constexpr (EndsInList<M>) {
            send(pack(m_table->messages().about(seat, *request.head), request.entries));
        } else {
            send(m_table->messages().about(seat, request));
        }
    });
}

void RoomServer::addEntryHandlers() {
    onKnock<stRoomLoginC>([this](auto& request) { enter(request.visitor, m_reservedID); });
    onKnock<stEnterRoomC>([this](auto& request) { enter(request.visitor, request.roomID); });
    onKnock<stEnterPwdRoomC>(
        [this](auto& request) { enter(request.visitor, request.roomID, request.password.view()); });
    onKnock<stCreatePwdRoomC>([this](auto& request) { createLockedRoom(request); });
    onKnock<stRoomPasswordC>([this](auto& request) { tellPassword(request); });
    onKnock<stFindOtherC>([this](auto& request) {
        for (const Message& message : m_login.profileOf(request)) send(message);
    });
    on<stTableReliefC>([this](auto&) { m_login.grantRelief(); });
    // Reports go to the moderators; the traffic keeps them for tests.
    on<stReportC>([](auto&) {});
    // The client ignores its own leave at a multi-table table and goes only on the match's result, so the server tells
    // it first: the walk-out place while the match goes on, or once more the place at which it ended, whose first
    // telling the client drops when it comes while no table shows.
    onTable<stUserLeave>([this](auto&) {
        if (m_table->room().type == RoomType::MultiTable) {
            m_matches.endMtt(m_matches.isMttOver ? m_matches.mttPlace() : MatchDesk::kWalkOutPlace);
        }
        leave();
    });
    // Quitting a sit-and-go closes the seat at once; the match goes on without him.
    onTable<stQuitSngC>([this](auto&) { leave(); });
    // A player whose entry was refused, as after a new login, may still quit the sit-and-go he sees; he is told that
    // he has left, with no seat.
    onKnock<stQuitSngC>([this](auto&) {
        stUserLeave notice;
        notice.charID = m_world.player.charID;
        send(notice);
    });
    onTable<stChangeTableC>([this](auto&) { changeTable(); });
}

void RoomServer::addTableHandlers() {
    onTable<stSitC>([this](auto& request) { m_table->playerSits(request.seatID, request.buyIn, request.autoTopUp); });
    onTable<stCarryC>([this](auto& request) { m_table->playerTopsUp(request.buyIn, request.autoTopUp); });
    onTable<stUserStandUp>([this](auto&) { m_table->playerStands(); });
    onTable<stCancelAutoPlayC>([this](auto&) { m_table->playerTakesOver(); });

    onTable<stFoldC>([this](auto& request) { m_table->playerActs({Action::Fold}, request.timedOut); });
    onTable<stCheckC>([this](auto& request) { m_table->playerActs({Action::Check}, request.timedOut); });
    onTable<stCallC>([this](auto&) { m_table->playerActs({Action::Call}, false); });
    onTable<stRaiseC>([this](auto& request) { m_table->playerActs({Action::Raise, request.amount}, false); });
    onTable<stAllInC>([this](auto&) { m_table->playerActs({Action::AllIn}, false); });
    onTable<stShowCard>([this](auto& request) { m_table->playerShows({request.cards[0], request.cards[1]}); });

    onTable<stDealerTip>([this](auto&) { tipDealer(); });
    onTable<stOpenBoxC>([this](auto&) {
        if (const Chips reward = m_table->openBox(); reward > 0) {
            m_world.player.chips += reward;
            m_login.tellChips();
        }
    });
    onTable<stGuessHandC>([this](auto& request) { m_world.guessHand.place(request); });
    onTable<stBuyLuckyPoolC>([this](auto& request) { jackpotSwitch = request.on != 0; });
    on<stBonusListC>([this](auto&) { send(pack(stBonusList(), jackpotWinners())); });
    echo<stChat>();
    echo<stEmoticon>();
    echo<stDesktopEffect>();
    echo<stVoice>();
}

void RoomServer::enter(const tRoomVisitor& visitor, RoomID id, std::string_view password) {
    if (m_refusal) return refuse(*m_refusal);
    const bool isKnown = visitor.charID == m_world.player.charID && visitor.account == m_world.player.account &&
                         m_world.sessionKey != 0 && visitor.sessionKey == m_world.sessionKey;
    const Room* room = m_world.rooms.find(id);
    if (!isKnown || !room || room->password != password) return refuse(Refusal::Other);

    if (m_table && m_table->room().id != id) closeTable();
    admit();
    m_isTableUnvisited = false;
    if (!m_table) openTable(*room);
    m_table->welcome();
    seatForMatch();
}

void RoomServer::seatForMatch(Chips stack) {
    if (m_table->room().type == RoomType::SitAndGo || m_table->room().type == RoomType::MultiTable) {
        m_table->seatForMatch(stack);
        m_matches.isMttOver = false;
    }
}

void RoomServer::refuse(Refusal refusal) {
    stEnterRoomFail answer;
    if (refusal == Refusal::Full) answer.reason = stEnterRoomFail::kRoomFull;
    send(answer);
}

void RoomServer::openTable(Room room) {
    const auto prepared = m_prepared.find(room.id);
    auto setup = prepared == m_prepared.end() ? std::nullopt : std::optional(prepared->second);
    m_table = std::make_unique<Table>(m_world, room, std::move(setup), [this](Bytes message) {
        if (isAdmitted()) send(message);
    });
}

/// Returns the seat that the player had.
SeatID RoomServer::closeTable() {
    const SeatID seat = m_table->playerLeaves();
    m_table.reset();
    m_login.tellChips();
    // The hands that he has played there count in his record.
    m_login.tellFreshRole();
    return seat;
}

void RoomServer::leave() {
    stUserLeave notice;
    notice.charID = m_world.player.charID;
    notice.roomID = m_table->room().id;
    notice.seatID = closeTable();
    send(notice);
}

void RoomServer::changeTable() {
    // A multi-table match has one room, whose table is laid again: another room of the same stakes is another
    // match's. Without the stacks as the play has left them, those who had busted out came back, and everyone started
    // again from the match's stack.
    const bool isMultiTable = m_table->room().type == RoomType::MultiTable;
    const Room next = isMultiTable ? m_table->room() : m_world.rooms.besides(m_table->room());
    std::map<const Person*, Chips> stacks;
    if (isMultiTable) {
        for (const auto& [seat, stack] : m_table->stacks()) stacks[m_table->seat(seat).person] = stack;
    }
    const auto own = stacks.find(&m_world.player);
    const Chips ownStack = own == stacks.end() ? MatchDesk::kStartingStack : own->second;
    closeTable();
    if (m_refusal) return refuse(*m_refusal);
    openTable(next);
    if (!stacks.empty()) m_table->carryStacks(stacks);
    m_table->welcome();
    seatForMatch(ownStack);
}

void RoomServer::tipDealer() {
    const SeatID seat = m_table->playerSeat();
    if (seat == kNoSeat) return;
    auto tip = m_table->messages().about<stDealerTip>(seat);
    tip.amount = static_cast<std::int32_t>(m_table->room().stakes.smallBlind);
    if (m_world.player.chips < tip.amount) return m_login.toast("金币不足，无法打赏！");
    m_world.player.chips -= tip.amount;
    m_login.tellChips();
    send(tip);
}

void RoomServer::createLockedRoom(const stCreatePwdRoomC& request) {
    const bool mayCreate = request.ownerCharID == m_world.player.charID && m_login.hasRoomCard() && isPlayable(request);
    Room* room = mayCreate ? m_world.rooms.addLocked(request.roomType, request.capacity, request.smallBlind,
                                                     request.password.str())
                           : nullptr;
    if (!room) return refuse(Refusal::Other);
    room->stakes.ante = request.ante;
    room->minMultiple = request.minMultiple;
    room->maxMultiple = request.maxMultiple;
    m_login.takeProp(kRoomCardProp);
    m_login.tellLockedRooms();
    m_login.sendToRoom(*room);
}

/// The protocol leaves the comparison to the client; the entry is checked all the same.
void RoomServer::tellPassword(const stRoomPasswordC& request) {
    const Room* room = m_world.rooms.find(request.lockedRoomID);
    if (!room) return refuse(Refusal::Other);
    stRoomPassword answer;
    answer.password.fill(room->password);
    answer.charID = request.visitorCharID;
    answer.roomID = room->id;
    m_login.send(answer);
}

}  // namespace standin
