/*
 * Plays two scripted poker deals by feeding made-up room messages to the game's command handler.
 * The state picks what a press does; the step inside it is 0 while the script waits for the player
 * and higher while timed follow-ups run. Presses go through onNextStep to onPlayerStep, and the
 * frame timer goes through update to onTimedStep. Moves of state or step post TutorialStepChanged,
 * from which the overlay redraws itself. Going back rewrites the hand in the client state and
 * resumes at the start of a deal.
 */
#include "table/tutorial/CGuideManager.h"

#include "common/SceneManager.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "platform/CGameState.h"
#include "platform/channel/ChannelManager.h"
#include "proto/Hand.h"
#include "proto/RoomEntry.h"
#include "proto/Seats.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"
#include "state/cards/CGameLogic.h"
#include "table/GamePlayLayer.h"
#include "table/desk/DesktopLayer.h"
#include "table/tutorial/CGuideTipLayer.h"
#include "table/tutorial/GuideLayer.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

using Proto::Chips;

// Seats count from 1. The opponents' seat numbers double as their charIDs, so Beira is 6 and Jorek
// is 8.
constexpr int kOwnSeat = 1;
constexpr int kBeiraSeat = 6;
constexpr int kJorekSeat = 8;
constexpr Chips kStack = 1000;
constexpr Chips kSmallBlind = 5;
constexpr Chips kBigBlind = 10;
constexpr int kLastState = 23;
/// Beyond it the script stops counting.
constexpr int kHighestState = 26;
/// The back button replays from these.
constexpr int kFirstDealState = 0;
constexpr int kSecondDealState = 4;

constexpr float kStepSeconds = 2.0f;
/// Between the first deal's board and the look at its best five.
constexpr float kBoardSeconds = 1.5f;

// The player's two deals, the board they share, and what the others hold.
constexpr Card kFirstDeal[] = {makeCard(Suit::Spades, 1), makeCard(Suit::Spades, 2)};
// With the board this makes a full house, three aces and two kings, against Beira's two pairs of
// aces and eights.
constexpr Card kSecondDeal[] = {makeCard(Suit::Spades, 1), makeCard(Suit::Spades, 13)};
// In dealing order: the first three are the flop, then come the turn and the river. Both deals use
// it.
constexpr FiveCards kBoard = {makeCard(Suit::Diamonds, 13), makeCard(Suit::Hearts, 9), makeCard(Suit::Clubs, 8),
                              makeCard(Suit::Diamonds, 1), makeCard(Suit::Hearts, 1)};
constexpr HoleCards kBeiraCards = {makeCard(Suit::Diamonds, 8), makeCard(Suit::Spades, 10)};
constexpr HoleCards kJorekCards = {makeCard(Suit::Clubs, 12), makeCard(Suit::Spades, 4)};

// The showdown of the second deal.
constexpr Chips kFinalPot = 2010;
// The player's 10 before the flop, 50 on the turn and 940 at the end. With Beira's 1000 and
// Jorek's 10 this makes the pot of 2010, and Jorek keeps 990 of his stack. A changed bet in the
// script means new sums here.
constexpr Chips kOwnPaidIn = 1000;
constexpr Chips kJorekLeft = 990;

struct Opponent {
    int seat;
    const char* name;
    std::uint8_t sex;
};
constexpr Opponent kOpponents[] = {{kBeiraSeat, "Beira", 1}, {kJorekSeat, "Jorek", 0}};

/// The room's own id for the made-up players.
Proto::CharID charIdOf(int seat) {
    return seat == kOwnSeat ? clientState().role().charID : static_cast<Proto::CharID>(seat);
}

void feed(Proto::Bytes message) {
    CCommandHandle::sharedCommondHandle()->HandleCommand(message);
}

template <Proto::Packed M>
void feed(const M& message) {
    feed(Proto::bytesOf(message));
}

// For messages whose seatID is the seat number itself, counted from 1, unlike the arrays that
// slotOf indexes.
template <class M>
M atSeat(int seat) {
    M message;
    message.seatID = static_cast<std::uint8_t>(seat);
    return message;
}

// The messages' arrays by seat start at 0, so seat 1 is slot 0 and seat 8 is slot 7. Seat 0 must
// not come here: it would wrap round to a huge index.
std::size_t slotOf(int seat) {
    return static_cast<std::size_t>(seat - 1);
}

}  // namespace

CGuideManager* CGuideManager::shareGuideManager() {
    static auto* instance = new CGuideManager;
    return instance;
}

// Rewinds the script alone; m_running and the timer are left to the callers.
void CGuideManager::Init() {
    m_state = 0;
    m_step = 0;
    m_stepTimer = 0;
    m_stepFlag = false;
}

void CGuideManager::onGuideStart() {
    if (m_running || !ChannelManager::getIntance()->getConfig().guide) return;
    Init();
    m_running = true;
    m_timers.everyFrame("script", [this](float seconds) { update(seconds); });
    // The tutorial skips the loading scene, which alone loads it otherwise; the table lets it go as it leaves.
    CSpriteFileManager::shareSpriteFileManager()->LoadSpriteFrameFile(enumSpriteFileType::Desk);
    InitRoomInfo();
    SceneManager::sharedSceneManager()->changeScene(SceneType::Table);
    // Comes after the scene change because it also looks for the table's play layer, to hang the
    // overlay on.
    InitTableInfo();
    CGameState::shareGameState()->set(enumGameState::Tutorial);
}

// Unlike onFakeGuideEnd, it neither changes the scene nor resets the client state.
void CGuideManager::clearGuiData() {
    Init();
    m_timers.cancelAll();
    m_running = false;
}

void CGuideManager::onGuideEnd() {
    onFakeGuideEnd();
    if (clientState().tutorialState < GuideStore::kTutorialFinished) {
        CGuideTipLayer::m_bGuideComplete = true;
    } else {
        CGuideTipLayer::m_bGuideLeave = true;
    }
}

void CGuideManager::onFakeGuideEnd() {
    // Cancelled first, so that no timed step feeds a message into the state that is being reset.
    m_timers.cancelAll();
    clientState().reset(false);
    engine::log::debug("guide end, reset,clear all users...");
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
    Init();
    m_running = false;
    CGameState::shareGameState()->set(enumGameState::Lobby);
}

// Time counts only inside a timed sequence. What a frame runs over is dropped with the zeroing, so
// a wait never eats into the next one.
void CGuideManager::update(float seconds) {
    if (m_step == 0) return;
    m_stepTimer += seconds;
    if (m_stepTimer < getStateStepRunTime()) return;
    m_stepTimer = 0;
    onNextSpeak();
}

float CGuideManager::getStateStepRunTime() const {
    return m_state == 1 && m_step == 2 ? kBoardSeconds : kStepSeconds;
}

void CGuideManager::onNextStep() {
    if (m_step == 0) onNextSpeak();
}

void CGuideManager::onPrevStep() {
    if (m_step == 0) onPrevSpeak();
}

// Step and flag are cleared together here and raised together in onNextStateStep, so step 0 goes
// with a clear flag. The event is posted last because the overlay reads both when it hears of it.
void CGuideManager::onNextState() {
    if (m_state > kHighestState) return;
    ++m_state;
    m_step = 0;
    m_stepTimer = 0;
    m_stepFlag = false;
    postEvent(Event::TutorialStepChanged);
}

// With the step above 0, update takes over and calls onTimedStep after the wait, while presses of
// next and back are dropped.
void CGuideManager::onNextStateStep() {
    ++m_step;
    m_stepTimer = 0;
    m_stepFlag = true;
    postEvent(Event::TutorialStepChanged);
}

void CGuideManager::onNextSpeak() {
    m_step == 0 ? onPlayerStep() : onTimedStep();
}

// The players act as the texts of the overlay tell. Every state ends in one advance, or waits.
void CGuideManager::onPlayerStep() {
    // A case that ends in onNextState waits for another press. One that ends in onNextStateStep
    // needs its counterpart in onTimedStep; without it the step would stay above 0, and the script
    // would take neither next nor back again.
    switch (m_state) {
        case 0: return onNextState();
        case 1: onGameStart(false); return onNextStateStep();
        case 2: setCardHighLight(true); return onNextState();
        case 3: setCardHighLight(false); return onNextState();
        case 4: onGameStart(true); return onNextStateStep();
        case 5: onNextAction(kOwnSeat, kBigBlind); return onNextState();
        case 6:
            onUserFollow(kOwnSeat);
            onNextAction(kBeiraSeat, kBigBlind);
            return onNextStateStep();
        case 7: onNextAction(kJorekSeat, kBigBlind); return onNextStateStep();
        // The whole first round: the player's call of 10, Beira's small blind of 5 with 5 more,
        // and Jorek's 10.
        case 8: onNotifyChipPools(3 * kBigBlind); return onNextStateStep();
        case 9: onNextAction(kBeiraSeat, 0); return onNextStateStep();
        case 10: onNextAction(kJorekSeat, 0); return onNextStateStep();
        case 11: onNextAction(kOwnSeat, 0); return onNextState();
        case 12:
            onUserCheck(kOwnSeat);
            onGameTurn();
            return onNextState();
        case 13: onNextAction(kBeiraSeat, 0); return onNextStateStep();
        case 14: onNextAction(kJorekSeat, 50); return onNextStateStep();
        case 15: onNextAction(kOwnSeat, 50); return onNextState();
        case 16:
            onUserFollow(kOwnSeat);
            // The 30 from before the flop, Beira's bet of 50 and the player's call of 50; Jorek
            // folds without adding to it.
            onNotifyChipPools(130);
            return onNextStateStep();
        case 17: onNextAction(kBeiraSeat, 0); return onNextStateStep();
        case 18: onNextAction(kOwnSeat, 500); return onNextState();
        case 19:
            onUserAllIn(kOwnSeat);
            // The player's all-in is what 10 and 50 have left of 1000, so Beira is asked to match
            // 940.
            onNextAction(kBeiraSeat, 940);
            return onNextStateStep();
        case 20: onNotifyChipPools(kFinalPot); return onNextStateStep();
        // Nothing is fed in these two states; a press just turns to the next text.
        case 21:
        case 22: return onNextState();
        case kLastState: return onGuideEnd();
        default: return;
    }
}

void CGuideManager::onTimedStep() {
    if (m_step == 1) {
        switch (m_state) {
            // The first deal has no betting, so the whole board goes out at once, and step 2 then
            // leaves 1.5 seconds to look at it.
            case 1:
                onGameFlop();
                onGameTurn();
                onGameRiver();
                return onNextStateStep();
            case 4: return onNextState();
            case 6: onUserFollow(kBeiraSeat); return onNextState();
            case 7: onUserCheck(kJorekSeat); return onNextState();
            case 8: onGameFlop(); return onNextState();
            case 9: onUserCheck(kBeiraSeat); return onNextState();
            case 10: onUserCheck(kJorekSeat); return onNextState();
            case 13: onUserAddScore(kBeiraSeat, 50); return onNextState();
            case 14: onUserFold(kJorekSeat); return onNextState();
            case 16: onGameRiver(); return onNextState();
            case 17: onUserAddScore(kBeiraSeat, 500); return onNextState();
            case 19: onUserAllIn(kBeiraSeat); return onNextState();
            // The showdown stays through steps 2 and 3, two seconds each, before state 21 takes
            // presses again.
            case 20: onOpenCard(); return onNextStateStep();
            default: return;
        }
    }
    if (m_state == 1 && m_step == 2) return onNextState();
    if (m_state == 20 && m_step == 2) return onNextStateStep();
    if (m_state == 20 && m_step == 3) return onNextState();
}

// Returns to the start of a deal, not to the previous text: from state 3 to 0, and from state 12
// to 4. State 4 itself goes back to 0, since its deal has not begun yet. The hand and the desk are
// put right before the overlay hears of it.
void CGuideManager::onPrevSpeak() {
    if (m_state <= kSecondDealState) {
        m_state = kFirstDealState;
    } else if (m_state <= 22) {
        m_state = kSecondDealState;
    }
    // The two cards are grey while state 3 waits, so a step back from there has to brighten them.
    setCardHighLight(false);
    resetHand();
    refrenshDesktop();
    m_stepTimer = 0;
    // The flag needs no clearing here: back is taken only at step 0, when it is already clear.
    m_step = 0;
    postEvent(Event::TutorialStepChanged);
}

// Writes straight into the client state and posts no event, so refrenshDesktop has to follow. An
// empty seat is skipped.
void CGuideManager::resetHand() {
    auto& state = clientState();
    GameData& game = *state.getGameData();
    game.turnMaxChip = 0;
    game.gameStep = GameStep::None;
    game.curSeatID = 0;
    game.pools = {};
    game.publicCards = {};
    game.highlightCards = {};
    for (const int seat : {kOwnSeat, kBeiraSeat, kJorekSeat}) {
        PlayerData* player = state.getPlayer(seat);
        if (!player) continue;
        // The scripted bets need full stacks: the last 940 is right only if the deal began with
        // 1000.
        player->chips = kStack;
        player->status = PlayerStatus::Waiting;
        player->lastBet = 0;
        player->chipInTurn = 0;
        player->chipInGame = 0;
        player->handCards = {};
        player->cardType = HandType::None;
        player->bestCards = {};
    }
}

void CGuideManager::refrenshDesktop() {
    postEvent(Event::TutorialRedrewDesk);
    postEvent(Event::RedrawTable);
    postEvent(Event::ActiveSeatChanged);
}

// Counted from 0, these are the two of spades and the eight of clubs; the best five are three
// aces, the king and the nine. Without a desk it does nothing.
void CGuideManager::setCardHighLight(bool grey) {
    const DesktopLayer* desk = DesktopLayer::current();
    if (!desk) return;
    desk->cards().ownCard(1).showHighLight(!grey);
    desk->cards().boardCard(2).showHighLight(!grey);
}

// The made-up messages

void CGuideManager::InitRoomInfo() {
    Proto::stRoomInfo room;
    room.name = "新手引导";
    room.smallBlind = kSmallBlind;
    room.bigBlind = kBigBlind;
    room.capacity = Proto::kMaxSeats;
    feed(room);
}

void CGuideManager::InitTableInfo() {
    const auto& role = clientState().role();
    Proto::stTableInfo table;
    table.dealerSeatID = kOwnSeat;
    std::vector<Proto::tTablePlayer> players(1 + std::size(kOpponents));
    players[0].charID = role.charID;
    players[0].seatID = kOwnSeat;
    players[0].platformID = role.account.view();
    players[0].nickName = role.roleName.view();
    for (std::size_t i = 0; i < std::size(kOpponents); ++i) {
        auto& player = players[i + 1];
        player.charID = charIdOf(kOpponents[i].seat);
        player.seatID = static_cast<std::uint8_t>(kOpponents[i].seat);
        player.nickName = kOpponents[i].name;
        player.sex = kOpponents[i].sex;
    }
    // The same stack that onGameStart announces and resetHand restores.
    for (auto& player : players) player.chips = kStack;
    feed(Proto::pack(table, std::span<const Proto::tTablePlayer>(players)));

    GamePlayLayer* layer = GamePlayLayer::s_pGamePlayLayer.get();
    // The seats have been fed by now. Without a play layer just the overlay is left out, and a
    // later call can still add it.
    if (!layer) return;
    layer->ShowPlayLayer(false);
    // The table feeds itself again as it enters the stage; one overlay serves both.
    if (!GuideLayer::current()) layer->addChild(GuideLayer::create(), GuideLayer::kOrder);
}

// Without blinds it deals the first hand, which has no betting; with them the second, where
// Beira's 5 goes into slot 5 and Jorek's 10 into slot 7.
void CGuideManager::onGameStart(bool withBlinds) {
    Proto::stStartGame start;
    start.dealerSeatID = kOwnSeat;
    start.smallBlindSeatID = kBeiraSeat;
    start.maxBlindSeatID = kJorekSeat;
    start.minChip = kBigBlind;
    start.smallBlind = kSmallBlind;
    // The stacks before the blinds, as at every table.
    for (const int seat : {kOwnSeat, kBeiraSeat, kJorekSeat}) start.totalChip[slotOf(seat)] = kStack;
    if (withBlinds) {
        start.blinds[slotOf(kBeiraSeat)] = kSmallBlind;
        start.blinds[slotOf(kJorekSeat)] = kBigBlind;
    }
    const auto& cards = withBlinds ? kSecondDeal : kFirstDeal;
    std::ranges::copy(cards, start.handCards);
    start.rakeType = 1;
    feed(start);
}

void CGuideManager::onGameFlop() {
    Proto::stFlop flop;
    std::copy_n(kBoard.begin(), 3, flop.cards);
    feed(flop);
}

void CGuideManager::onGameTurn() {
    Proto::stTurn turn;
    turn.card = kBoard[3];
    feed(turn);
}

void CGuideManager::onGameRiver() {
    Proto::stRiver river;
    river.card = kBoard[4];
    feed(river);
}

// `highestBet` is the bet to answer in the current round, not a sum over the hand: on the turn the
// player is asked with 50, though 10 went in before the flop. It is 0 while nobody has bet.
void CGuideManager::onNextAction(int seat, Chips highestBet) {
    auto next = atSeat<Proto::stNextAction>(seat);
    next.turnMaxChip = highestBet;
    feed(next);
}

void CGuideManager::onUserCheck(int seat) {
    feed(atSeat<Proto::stCheck>(seat));
}

void CGuideManager::onUserFold(int seat) {
    feed(atSeat<Proto::stFold>(seat));
}

void CGuideManager::onUserFollow(int seat) {
    feed(atSeat<Proto::stCall>(seat));
}

void CGuideManager::onUserAllIn(int seat) {
    feed(atSeat<Proto::stAllIn>(seat));
}

void CGuideManager::onUserAddScore(int seat, Chips amount) {
    auto raise = atSeat<Proto::stRaise>(seat);
    raise.amount = static_cast<std::int32_t>(amount);
    feed(raise);
}

// The amount is the whole pot so far, not what was added: 30, then 130, then 2010.
void CGuideManager::onNotifyChipPools(Chips amount) {
    const Proto::tPoolAmount pot{amount};
    feed(Proto::pack(Proto::stPoolChips(), std::span(&pot, 1)));
}

// Hand types and best cards are worked out by the game's own logic, while the chips come from the
// constants above and have to agree with the bets played. Jorek is listed with his cards although
// he has folded.
void CGuideManager::onOpenCard() {
    Proto::stOpenCard showdown;
    const FiveCards board = kBoard;
    for (const auto& [seat, hand] : {std::pair(kOwnSeat, HoleCards{kSecondDeal[0], kSecondDeal[1]}),
                                     std::pair(kBeiraSeat, kBeiraCards), std::pair(kJorekSeat, kJorekCards)}) {
        const std::size_t slot = slotOf(seat);
        std::ranges::copy(hand, showdown.handCards[slot]);
        FiveCards best{};
        showdown.results[slot].cardType =
            static_cast<std::uint8_t>(CGameLogic::FiveFromSeven(hand, board, best, false));
        std::ranges::copy(best, showdown.results[slot].bestCards);
    }
    showdown.totalChip[slotOf(kOwnSeat)] = kFinalPot;
    showdown.totalChip[slotOf(kBeiraSeat)] = 0;
    showdown.totalChip[slotOf(kJorekSeat)] = kJorekLeft;
    Proto::tPoolResult pot;
    // One pot, won by the player alone: 2010 for the 1000 paid in.
    pot.won[slotOf(kOwnSeat)] = kFinalPot;
    pot.paidIn[slotOf(kOwnSeat)] = kOwnPaidIn;
    feed(Proto::pack(showdown, std::span(&pot, 1)));
}
