/*
 * Ranks poker hands, picks the best five of seven cards and deals random ones. Evaluation rests on
 * order: cards must come highest value first, so that equal values lie side by side and a straight
 * can be read off in one pass. FiveFromSeven sorts its own copy, whereas GetCardType and
 * CompareCard take the cards as they are and leave the sorting to the caller. A comparison boils
 * each hand down to one number, and SelectMaxUser keeps the hands that tie for the highest.
 */
#include "state/cards/CGameLogic.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/Random.h"

namespace {

constexpr int kAceValue = 14;
constexpr int kKingValue = 13;
constexpr int kRanks = 13;

struct HandKind {
    std::string_view name;
    int cardsThatCount;  // Without the kickers.
};

constexpr std::array<HandKind, 10> kHandKinds{{
    {"高牌", 0},
    {"一对", 2},
    {"两对", 4},
    {"三条", 3},
    {"顺子", 5},
    {"同花", 5},
    {"葫芦", 5},
    {"四条", 4},
    {"同花顺", 5},
    {"皇家同花顺", 5},
}};

const HandKind& kindOf(HandType type) {
    // A type of 0 wraps round to a huge index and, like a type past the table, gets the first
    // entry.
    const std::size_t index = static_cast<std::size_t>(type) - 1;
    return kHandKinds[index < kHandKinds.size() ? index : 0];
}

int valueOf(Card card) {
    return CGameLogic::GetCardLogicValue(card);
}

bool isFlush(const FiveCards& cards) {
    return std::ranges::all_of(cards, [&](Card card) { return card != kNoCard && suitOf(card) == suitOf(cards[0]); });
}

/// The value of a straight's top card, 0 for no straight. In A-5-4-3-2 the five is on top.
int straightTop(const FiveCards& cards) {
    // The first card is checked last, because it alone may break the sequence: A-5-4-3-2 has the
    // values 14, 5, 4, 3, 2, passes the loop from the five on and returns 5.
    const int second = valueOf(cards[1]);
    for (int i = 2; i < 5; ++i) {
        if (valueOf(cards[i]) != second + 1 - i) return 0;
    }
    if (valueOf(cards[0]) == second + 1) return second + 1;
    return valueOf(cards[0]) == kAceValue && second == 5 ? second : 0;
}

HandType typeOf(const FiveCards& cards) {
    const bool flush = isFlush(cards);
    if (straightTop(cards) != 0) {
        if (!flush) return HandType::Straight;
        // Among straights only A-K-Q-J-10 has a king in second place; a king-high one has the
        // queen there.
        return valueOf(cards[1]) == kKingValue ? HandType::RoyalFlush : HandType::StraightFlush;
    }
    if (flush) return HandType::Flush;

    const tagAnalyseResult groups = CGameLogic::AnalysebCardData(cards);
    if (groups.fours.count > 0) return HandType::FourOfAKind;
    if (groups.threes.count > 0) return groups.pairs.count > 0 ? HandType::FullHouse : HandType::ThreeOfAKind;
    if (groups.pairs.count > 0) return groups.pairs.count == 2 ? HandType::TwoPair : HandType::OnePair;
    return HandType::HighCard;
}

/// A number that is higher for the better hand: the type, then the values that break a tie, four bits each.
int strengthOf(const FiveCards& cards) {
    std::array<int, 5> tieBreakers{straightTop(cards)};
    // A straight needs just its top value. Otherwise larger groups come first, so K-K-9-9-4 gives
    // 13, 9, 4, 0, 0 and both pairs outweigh the kicker.
    if (tieBreakers[0] == 0) {
        const tagAnalyseResult groups = CGameLogic::AnalysebCardData(cards);
        auto next = tieBreakers.begin();
        for (const auto* group : {&groups.fours, &groups.threes, &groups.pairs, &groups.singles}) {
            next = std::copy_n(group->values.begin(), group->count, next);
        }
    }
    int strength = static_cast<int>(typeOf(cards));
    // Values reach 14 at most and fit four bits, so a lower place can't spill into a higher one.
    // Type and five values take 24 bits, which keeps the subtraction in CompareCard from
    // overflowing.
    for (int value : tieBreakers) strength = strength << 4 | value;
    return strength;
}

constexpr std::array<Card, 52> makeDeck() {
    std::array<Card, 52> deck{};
    // Index 14 gives suit 1 and rank 2, since ranks run from 1, the ace, to 13.
    for (int i = 0; i < std::ssize(deck); ++i) deck[i] = makeCard(static_cast<Suit>(i / kRanks), i % kRanks + 1);
    return deck;
}

}  // namespace

const std::array<Card, 52> CGameLogic::m_cbCardData = makeDeck();

int CGameLogic::GetCardLogicValue(Card card) {
    return rankOf(card) == 1 ? kAceValue : rankOf(card);
}

void CGameLogic::SortCardList(std::span<Card> cards) {
    // The card itself decides between equal values, so the result doesn't depend on the input
    // order.
    std::ranges::sort(cards, std::greater(), [](Card card) { return std::pair(valueOf(card), card); });
}

void CGameLogic::SortCardData(std::span<Card> cards) {
    // Values that occur more often move to the front: 9-K-4-K-9 becomes K-K-9-9-4. Empty places
    // aren't counted, so they can't pass for a group.
    std::array<int, 16> sameValue{};
    for (Card card : cards) {
        if (card != kNoCard) ++sameValue[valueOf(card)];
    }
    std::ranges::sort(cards, std::greater(),
                      [&](Card card) { return std::tuple(sameValue[valueOf(card)], valueOf(card), card); });
}

tagAnalyseResult CGameLogic::AnalysebCardData(const FiveCards& cards) {
    tagAnalyseResult result;
    const std::array groupByLength{&result.singles, &result.pairs, &result.threes, &result.fours};
    for (auto run = cards.begin(); run != cards.end() && *run != kNoCard;) {
        const auto end = std::find_if(run, cards.end(), [&](Card card) { return valueOf(card) != valueOf(*run); });
        // A run of five equal values has no group and is passed over.
        if (const auto length = end - run; length <= std::ssize(groupByLength)) {
            tagAnalyseResult::Group& group = *groupByLength[length - 1];
            // The offset puts a second pair behind the first, at places 2 and 3.
            std::copy(run, end, group.cards.begin() + group.count * length);
            group.values[group.count++] = valueOf(*run);
        }
        run = end;
    }
    return result;
}

HandType CGameLogic::GetCardType(std::span<const Card> cards) {
    FiveCards five;
    if (cards.size() != five.size()) return HandType::None;
    std::ranges::copy(cards, five.begin());
    return typeOf(five);
}

CGameLogic::Outcome CGameLogic::CompareCard(const FiveCards& first, const FiveCards& next) {
    const int difference = strengthOf(first) - strengthOf(next);
    if (difference == 0) return Outcome::Tie;
    return difference > 0 ? Outcome::Better : Outcome::Worse;
}

HandType CGameLogic::FiveFromSeven(const HoleCards& hand, const FiveCards& board, FiveCards& out, bool tidy) {
    std::array<Card, 7> seven{hand[0], hand[1], board[0], board[1], board[2], board[3], board[4]};
    SortCardList(seven);

    // The choices come highest cards first, and of equal hands the first one stays.
    std::array<bool, 7> chosen{true, true, true, true, true, false, false};
    // The loop steps on before it tests a choice, so the first of the 21 is taken here and 20 are
    // left.
    std::copy_n(seven.begin(), out.size(), out.begin());
    while (std::prev_permutation(chosen.begin(), chosen.end())) {
        FiveCards five;
        for (std::size_t from = 0, to = 0; from < seven.size(); ++from) {
            if (chosen[from]) five[to++] = seven[from];
        }
        // Empty places are sorted to the end, so the last card tells whether a choice is full.
        // With fewer than five cards none is, and out keeps the first five places.
        if (five.back() != kNoCard && CompareCard(five, out) == Outcome::Better) out = five;
    }

    // The type must be taken before tidying, which reorders the cards and empties the kickers.
    const HandType type = typeOf(out);
    if (tidy) {
        SortCardData(out);
        // One pair keeps two cards and loses three; a high card loses all five.
        std::fill(out.begin() + kindOf(type).cardsThatCount, out.end(), kNoCard);
    }
    return type;
}

UserWinList CGameLogic::SelectMaxUser(std::span<const FiveCards> hands) {
    UserWinList winners;
    for (int i = 0; i < std::ssize(hands); ++i) {
        if (hands[i][0] == kNoCard) continue;
        // The hands in the list are tied, so the first one stands for them all.
        const Outcome outcome = winners.empty() ? Outcome::Better : CompareCard(hands[i], hands[winners[0]]);
        if (outcome == Outcome::Better) winners.clear();
        if (outcome != Outcome::Worse) winners.push_back(i);
    }
    return winners;
}

void CGameLogic::RandCardList(std::span<Card> out) {
    auto deck = m_cbCardData;
    int left = static_cast<int>(deck.size());
    std::ranges::fill(out, kNoCard);
    for (Card& card : out.first(std::min(out.size(), deck.size()))) {
        // The count drops to the index of the last undrawn card, which then fills the gap, so no
        // card comes twice; the first draw moves deck[51]. Places beyond 52 stay empty.
        Card& drawn = deck[engine::Random::between(0, --left)];
        card = drawn;
        drawn = deck[left];
    }
}

std::string_view CGameLogic::GetCardTypeString(HandType type) {
    return kindOf(type).name;
}
