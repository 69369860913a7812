#include "session/handlers/SettlementHandlers.h"

#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "session/handlers/TableRules.h"

namespace handlers {
namespace {

HandType handTypeOf(const Proto::tHandResult& result) {
    const auto type = static_cast<HandType>(result.cardType);
    return type <= HandType::RoyalFlush ? type : HandType::None;
}

Chips netWin(Chips won, Chips paidIn) {
    return paidIn < won ? minus(won, paidIn) : 0;
}

template <class Settlement>
void takeStacks(const Settlement& settlement) {
    forEachSeat([&](PlayerData& player, int index) {
        player.chips = settlement.totalChip[index];
        player.chipInGame = 0;
    });
}

void endHand(bool wonDirectly, OpenCardChipData review) {
    game().gameStep = GameStep::Over;
    game().clearActiveCards();
    game().passTurn();
    clientState().lastHandWonDirectly = wonDirectly;
    postEvent(Event::HandEnded);
    postEvent(Event::ActiveSeatChanged);

    review.rakeType = clientState().getRoomChouShuiType();
    clientState().addMastOpenCard(review);
    postEvent(Event::HandReviewAdded);
}

void sharePot(const Proto::tPoolResult& result, GameData::Pool& pool) {
    for (int index = 0; index < Proto::kMaxSeats; ++index) {
        if (index < clientState().roomInfo().capacity && result.won[index] != 0) pool.winSeatIDs.push_back(index + 1);
        pool.seatChips[index] = result.paidIn[index];
    }
}

OpenCardChipData reviewOf(std::span<const Proto::tPoolResult> pots) {
    OpenCardChipData review;
    forEachSeat([&](const PlayerData& player, int index) {
        Chips won = 0;
        Chips paidIn = 0;
        for (const auto& pot : pots) {
            won = plus(won, pot.won[index]);
            paidIn = plus(paidIn, pot.paidIn[index]);
        }
        review.seats[index] = {player.nickName, netWin(won, paidIn), player.cardType};
    });
    return review;
}

}  // namespace

void onstBeforeOpenCard(const Proto::stSeatFees& fees) {
    clientState().clearSeatTax();
    for (int index = 0; index < Proto::kMaxSeats; ++index) {
        clientState().setSeatTax(index, fees.fees[index]);
        engine::log::debug("tax i:{} tax:{}", index, +fees.fees[index]);
    }
}

void OnOpenCardEnd(const Proto::ListView<Proto::stOpenCard>& showdown) {
    takeStacks(*showdown.head);
    forEachSeat([&](PlayerData& player, int index) {
        player.handCards = std::to_array(showdown->handCards[index]);
        player.cardType = handTypeOf(showdown->results[index]);
        player.bestCards = std::to_array(showdown->results[index].bestCards);
    });
    const auto pots =
        showdown.entries.first(std::min<std::size_t>(showdown.entries.size(), clientState().roomInfo().capacity));
    for (std::size_t i = 0; i < pots.size(); ++i) sharePot(pots[i], game().pools[i]);
    endHand(false, reviewOf(pots));
}

void OnDirectWinEnd(const Proto::stDirectWin& win) {
    takeStacks(win);
    OpenCardChipData review;
    if (const int seat = seatOrNone(win.seatID)) {
        for (auto& pool : std::span(game().pools).first(clientState().roomInfo().capacity)) {
            if (pool.chip != 0) pool.winSeatIDs.push_back(seat);
            pool.seatChips[seat - 1] = win.paidIn;
        }
        if (const auto* winner = clientState().getPlayer(seat)) {
            review.seats[seat - 1] = {winner->nickName, netWin(win.won, win.paidIn), HandType::HighCard};
        }
    }
    endHand(true, std::move(review));
}

}  // namespace handlers
