/*
 * Plays the end of a hand as delayed actions on the desk, which all carry kSettlementTag. After
 * the wait for the board, one step turns up the hands and schedules the rest together: the battle
 * history, the cheer, the payouts and the final callback. A payout picks its pot only when it
 * runs, so it works on the pools as they then stand.
 */
#include "table/desk/Settlement.h"

#include "state/DataManager.h"

namespace {

constexpr int kSettlementTag = 15627;

// Seconds from the start of the settlement.
constexpr float kScreenshotTime = 1.7f;
constexpr float kCheerTime = 1.8f;
constexpr float kFirstPayoutTime = 2.3f;
constexpr float kSecondsPerPot = 2.5f;
constexpr float kEarliestReset = 6;

const auto& pools() {
    return clientState().getGameData()->pools;
}

bool isPayable(const GameData::Pool& pool) {
    return pool.chip > 0 && !pool.winSeatIDs.empty();
}

}  // namespace

void Settlement::playSettlement(std::function<void()> finished) {
    m_layout.later(
        m_layout.secondsUntil(m_layout.boardEndTime),
        [this, finished = std::move(finished)] { playSettlementAnimation(finished); }, kSettlementTag);
}

void Settlement::cancel() {
    m_layout.desk.stopAction(kSettlementTag);
}

void Settlement::playSettlementAnimation(const std::function<void()>& finished) {
    m_cards.showDown();
    int payouts = 0;
    for (std::size_t i = 0; i < pools().size(); ++i) {
        if (!isPayable(pools()[i])) continue;
        m_layout.later(
            kFirstPayoutTime + kSecondsPerPot * i, [this] { playWinChipsAnimation(); }, kSettlementTag);
        ++payouts;
    }
    scheduleCheers();
    // One payout gives max(6, 2 * 2.5 + 1) = 6 seconds. Two give 8.5, after payouts at 2.3 and 4.8
    // seconds for pools 0 and 1.
    m_layout.later(std::max(kEarliestReset, (payouts + 1) * kSecondsPerPot + 1), finished, kSettlementTag);
    if (m_layout.isSelfOnTable()) {
        m_layout.later(
            kScreenshotTime, [] { clientState().saveBattleHistory(); }, kSettlementTag);
    }
}

void Settlement::scheduleCheers() {
    bool isOwnWin = false;
    HandType best = HandType::None;
    // The first pool alone decides the cheer. Taking the maximum relies on better hands having
    // higher HandType values.
    for (const int seat : pools().front().winSeatIDs) {
        isOwnWin |= seat == clientState().getSelfSeat();
        if (const PlayerData* winner = clientState().getPlayer(seat)) best = std::max(best, winner->cardType);
    }
    m_layout.later(
        kCheerTime, [=, this] { m_celebrations.cheer(isOwnWin, best); }, kSettlementTag);
}

void Settlement::playWinChipsAnimation() {
    const auto last = std::find_if(pools().rbegin(), pools().rend(), isPayable);
    if (last == pools().rend()) return;
    // The pots go out from the back: with three payable pools this gives 3 - 0 - 1 = 2 first.
    // payOut() has to leave the pool unpayable, or the next call would pick it again.
    const std::size_t index = pools().rend() - last - 1;
    const GameData::Pool pool = clientState().getGameData()->payOut(index);

    // isPayable() has ruled out an empty list of winners, so the divisor is at least 1.
    const Chips share = pool.chip / std::ssize(pool.winSeatIDs);
    for (const int seat : pool.winSeatIDs) {
        DeskPlace* place = m_layout.placeOf(seat);
        if (!place) continue;
        m_chips.payShare(index, *place, share);
        place->seat->updatePlayerInfo();
        // A seat that only gets its own chips back has won nothing.
        place->seat->playerVictory(share, pool.seatChips[seat - 1] < share);
        m_cards.highlightHand(seat);
    }
    m_cards.highlightBoard(pool.winSeatIDs.back());
    m_chips.updateAllPools();
}
