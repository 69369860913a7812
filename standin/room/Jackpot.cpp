#include "standin/room/Jackpot.h"

#include "standin/dealer/Deal.h"
#include "standin/world/Person.h"

namespace standin {

namespace {

/// Four of a kind, straight flushes and a royal flush, in turn.
constexpr std::string_view kWinningHands[] = {"9s 9h 9d 9c Ks", "5h 6h 7h 8h 9h", "Ts Js Qs Ks As", "Qd Qc Qh Qs 2c"};
constexpr std::uint32_t kFirstWin = 1'767'000'000;
constexpr std::uint32_t kSecondsBetweenWins = 5'400;

}  // namespace

std::vector<Proto::tBonusList> jackpotWinners(int count) {
    std::vector<Proto::tBonusList> winners;
    const auto& people = regulars();
    for (int i = 0; i < count; ++i) {
        Proto::tBonusList winner;
        winner.account = people[static_cast<std::size_t>(i) % people.size()].account;
        // Amounts past 32 bits show that none is cut.
        winner.amount = i % 7 == 0 ? 12'345'678'901'234 : 50'000 + static_cast<Proto::Chips>(i) * 12'500;
        winner.time = kFirstWin + static_cast<std::uint32_t>(i) * kSecondsBetweenWins;
        const auto cards = parseCards(kWinningHands[static_cast<std::size_t>(i) % std::size(kWinningHands)]);
        std::ranges::copy(cards, winner.cards);
        winners.push_back(winner);
    }
    return winners;
}

}  // namespace standin
