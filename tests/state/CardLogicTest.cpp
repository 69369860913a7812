/*
 * Checks the poker rules of CGameLogic: naming a hand, comparing two, finding the best five of
 * seven, choosing winners and shuffling. Hands are written as text and turned into card values
 * with the suit above the low four bits and the rank in them. Hands to be compared are sorted
 * first, either by a helper or by being drawn in order from a sorted deck.
 */
#include <gmock/gmock.h>

#include <set>

#include "state/cards/CGameLogic.h"

namespace {

using testing::ElementsAre;
using Outcome = CGameLogic::Outcome;

/// Cards written as "As Td 2c"; the rest are missing.
template <std::size_t Size = 5>
std::array<Card, Size> cards(std::string_view text) {
    std::array<Card, Size> result{};
    for (std::size_t at = 0; at < text.size(); at += 3) {
        // The dash takes index 0, so an ace is 1, a king 13, and a missing card stays 0. As
        // becomes 3 << 4 | 1 = 0x31 and Td 0x0A. A sixth card in a hand of five makes at() throw.
        result.at(at / 3) =
            std::string_view("dchs").find(text[at + 1]) << 4 | std::string_view("-A23456789TJQK").find(text[at]);
    }
    return result;
}

FiveCards sorted(std::string_view text) {
    FiveCards hand = cards(text);
    CGameLogic::SortCardList(hand);
    return hand;
}

TEST(CardLogic, AllHandsCountAsTheyMustAndHave7462DifferentStrengths) {
    auto deck = CGameLogic::m_cbCardData;
    CGameLogic::SortCardList(deck);
    const auto weaker = [](const FiveCards& a, const FiveCards& b) {
        return CGameLogic::CompareCard(a, b) == Outcome::Worse;
    };
    // The set takes two hands for one if neither is worse than the other, so its size is the
    // number of different strengths.
    std::set<FiveCards, decltype(weaker)> strengths;
    std::array<int, 11> counts{};
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        // The indices rise from a to e, so each hand comes out of the sorted deck
                        // already sorted. The counts below add up to 2,598,960, the number of ways
                        // to draw 5 of 52.
                        const FiveCards hand{deck[a], deck[b], deck[c], deck[d], deck[e]};
                        ++counts.at(static_cast<int>(CGameLogic::GetCardType(hand)));
                        // These hands are enough to meet every strength.
                        if (suitOf(hand[0]) == Suit::Spades && suitOf(hand[1]) >= Suit::Hearts) strengths.insert(hand);
                    }
    EXPECT_THAT(counts, ElementsAre(0, 1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4));
    EXPECT_EQ(strengths.size(), 7462u);
}

TEST(CardLogic, EachHandOfTheLadderBeatsAllBelowIt) {
    const std::string_view ladder[] = {
        "7s 5d 4c 3h 2s", "As Kd Qc Jh 8s", "As Kd Qc Jh 9s", "2s 2d Ac Kh Qs", "3s 3d 5c 4h 2s", "3s 3d 6c 4h 2s",
        "Ks Kd Qc Qh As", "As Ad 2c 2h Ks", "As Ad 3c 3h 2s", "As Ad 3c 3h 4s", "2s 2d 2c Ah Qs", "2s 2d 2c Ah Ks",
        "3s 3d 3c 4h 2s", "As 5d 4c 3h 2s", "6s 5d 4c 3h 2s", "As Kd Qc Jh Ts", "As Ks Qs 3s 2s", "Ad Kd Qd 4d 2d",
        "2s 2d 2c Kh Ks", "2s 2d 2c Ah As", "3s 3d 3c 2h 2s", "2s 2d 2c 2h Ks", "2s 2d 2c 2h As", "3s 3d 3c 3h 2s",
        "Ah 5h 4h 3h 2h", "6h 5h 4h 3h 2h", "Kh Qh Jh Th 9h", "Ad Kd Qd Jd Td",
    };
    // Compares all 378 pairs both ways, not just neighbours. The ladder holds places where a plain
    // comparison of the highest card fails: A-5-4-3-2 lies below the six-high straight, and threes
    // full of twos beat twos full of aces.
    for (auto high = std::begin(ladder); high != std::end(ladder); ++high) {
        for (auto low = std::begin(ladder); low != high; ++low) {
            EXPECT_EQ(CGameLogic::CompareCard(sorted(*high), sorted(*low)), Outcome::Better) << *high << " / " << *low;
            EXPECT_EQ(CGameLogic::CompareCard(sorted(*low), sorted(*high)), Outcome::Worse) << *low << " / " << *high;
        }
    }
}

TEST(CardLogic, BestOfSevenIsNamedAndTidiedToTheCardsThatMakeIt) {
    const struct {
        std::string_view hand, board, name, tidy;
    } cases[] = {
        {"As 9d", "Kc 7h 5s 3d 2c", "高牌", ""},
        {"4s 4d", "Ac Kh 9s 7d 2c", "一对", "4s 4d"},
        {"4s 4d", "Ac 9h 9s 2d 2c", "两对", "9s 9h 4s 4d"},
        {"4s 4d", "4c Ah Ks", "三条", "4s 4c 4d"},
        {"As 2d", "3c 4h 5s 5d Kc", "顺子", "As 5s 4h 3c 2d"},
        {"2h 3h", "4h 5s 6h 9h Kh", "同花", "Kh 9h 6h 4h 3h"},
        {"As Ad", "2c 2h 2s Kd Kc", "葫芦", "2s 2h 2c As Ad"},
        {"2d 2c", "2h 2s As Ad Ac", "四条", "2s 2h 2c 2d"},
        {"9c Ad", "Kc Qc Jc Tc", "同花顺", "Kc Qc Jc Tc 9c"},
        {"9c Ac", "Kc Qc Jc Tc 8c", "皇家同花顺", "Ac Kc Qc Jc Tc"},
        // Cards that are not dealt yet look like diamonds, and like each other.
        {"Ad Kd", "", "高牌", ""},
        {"8d 8s", "", "一对", "8s 8d"},
        {"Ad Kd", "9d 4d 2s", "高牌", ""},
    };
    for (const auto& test : cases) {
        FiveCards best;
        // Cards outside the combination come back as 0, so a pair of fours leaves 4s 4d and three
        // zeros. With 9c Ad on Kc Qc Jc Tc, the king-high straight flush has to win over the
        // ace-high straight.
        const HandType type = CGameLogic::FiveFromSeven(cards<2>(test.hand), cards(test.board), best, true);
        EXPECT_EQ(CGameLogic::GetCardTypeString(type), test.name) << test.hand << " " << test.board;
        EXPECT_EQ(best, cards(test.tidy)) << test.hand << " " << test.board;
    }
    EXPECT_EQ(CGameLogic::GetCardType(cards<2>("As Ad")), HandType::None);
    EXPECT_EQ(CGameLogic::GetCardTypeString(HandType::None), "高牌");
    EXPECT_EQ(CGameLogic::GetCardTypeString(HandType{11}), "高牌");
}

TEST(CardLogic, TheWinnersAreAllWhoTieTheBestHand) {
    const FiveCards hands[] = {{}, sorted("Ks Kd 9c 4h 2s"), sorted("As Ad 9c 4h 2s"), {}, sorted("Ah Ac 9d 4s 2h")};
    // Places 0 and 3 hold no cards and are passed over. The two pairs of aces have the same side
    // cards and tie, whatever their suits.
    EXPECT_THAT(CGameLogic::SelectMaxUser(hands), ElementsAre(2, 4));
    EXPECT_THAT(CGameLogic::SelectMaxUser(std::span(hands, 1)), ElementsAre());
}

TEST(CardLogic, DealingGivesEachCardOnce) {
    std::array<Card, 53> dealt;
    CGameLogic::RandCardList(dealt);
    EXPECT_THAT(std::vector(dealt.begin(), dealt.end() - 1),
                testing::UnorderedElementsAreArray(CGameLogic::m_cbCardData));
    // A shuffle could in theory give back the old order, but that is one order out of 52
    // factorial.
    EXPECT_FALSE(std::ranges::equal(std::span(dealt).first(52), CGameLogic::m_cbCardData));
    EXPECT_EQ(dealt.back(), kNoCard);
}

}  // namespace
