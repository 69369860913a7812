#include <cctype>
#include <numeric>

#include "engine/render/Renderer.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/cards/CGameLogic.h"
#include "state/props/PropManager.h"
#include "state/rooms/TableDataManager.h"
#include "support/DeskStage.h"

using namespace engine;

namespace {

struct DeskSize {
    int seats;
    int width;
};

class DeskScreenTest : public DeskStage, public testing::WithParamInterface<DeskSize> {
protected:
    DeskScreenTest() { setWidth(GetParam().width); }

    void save(std::string_view moment) {
        saveScreen(fmt::format("desk_{}_{}_{}", GetParam().seats, moment, GetParam().width));
    }
    static std::vector<int> allSeats() {
        std::vector<int> seats(GetParam().seats);
        std::iota(seats.begin(), seats.end(), 1);
        return seats;
    }
    /// A piece of the desk as drawn. The chips, plate and amount of one bet or pot lie on one another. A seat's head
    /// carries its own badge and balls, and the second card of a pair lies on the first: those are measured against
    /// the bets and pots alone.
    struct Piece {
        std::string name;
        Rect box;
        std::string pile;
        bool onlyAgainstPiles = false;

        bool mayMeet(const Piece& other) const {
            if (!pile.empty()) return pile == other.pile;
            return other.pile.empty() && (onlyAgainstPiles || other.onlyAgainstPiles);
        }
    };
    /// The plates, bubbles, badges, heads, cards and buttons of the desk, and the chips and amounts of its bets and
    /// pots.
    std::vector<Piece> pieces() const {
        constexpr std::string_view kNames[] = {"m_nameImage",    "m_chipImage",  "m_chatCallImage", "m_deskPoker",
                                               "m_dealerButton", "m_infosprite", "labelOnlookNums", "vornVipIcon"};
        std::vector<Piece> found;
        for (const Ref<Node>& node : driver.tree()) {
            const std::string& name = node->name();
            if (const auto [pile, isStack] = pileOf(name); !pile.empty()) {
                const Rect box = isStack ? stackBox(*node) : node->worldBox();
                if (!box.isEmpty()) found.push_back({name, box, pile});
            } else if (name == "m_background" || name.ends_with("_2") || name == "myselfcard1") {
                found.push_back({name, node->worldBox(), {}, true});
            } else if (name.ends_with("_1") || name == "myselfcard2" || name == "waitNext" ||
                       std::ranges::any_of(kNames, [&](std::string_view start) { return name.starts_with(start); })) {
                found.push_back({name, node->worldBox()});
            }
        }
        return found;
    }
    /// "bet 3" for the chips, plate and amount of the third position's bet, "pot 7" for the seventh pot's, and
    /// whether the name is that of its chips; empty for any other name.
    static std::pair<std::string, bool> pileOf(std::string_view name) {
        struct Part {
            std::string_view start;
            std::string_view pile;
            bool isStack = false;
        };
        constexpr Part kParts[] = {{"m_chipCount", "bet"},
                                   {"m_chip", "bet", true},
                                   {"m_poolCountBack", "pot"},
                                   {"m_poolCount", "pot"},
                                   {"m_poolChip", "pot", true}};
        for (const Part& part : kParts) {
            if (!name.starts_with(part.start)) continue;
            std::string_view number = name.substr(part.start.size());
            if (number.ends_with("Back")) number.remove_suffix(4);
            if (number.empty() || !std::ranges::all_of(number, [](char c) { return std::isdigit(c); })) return {};
            return {fmt::format("{} {}", part.pile, number), part.isStack};
        }
        return {};
    }
    /// The drawn pile of a stack: its chips, raised one above another, reach beyond the node that holds them.
    static Rect stackBox(const Node& holder) {
        Rect box;
        for (const Ref<Node>& chip : holder.children()) {
            if (!chip->isVisible()) continue;
            const Rect drawn = chip->worldBox();
            if (box.isEmpty()) {
                box = drawn;
                continue;
            }
            const float left = std::min(box.x, drawn.x);
            const float bottom = std::min(box.y, drawn.y);
            box = {left, bottom, std::max(box.right(), drawn.right()) - left,
                   std::max(box.top(), drawn.top()) - bottom};
        }
        return holder.isVisible() ? box : Rect{};
    }
    static std::string describe(const Rect& box) {
        return fmt::format("{:.0f} {:.0f}, {:.0f} x {:.0f}", box.x, box.y, box.width, box.height);
    }
    void expectNoOverlap() const {
        constexpr float kShadow = 2;
        const auto solid = [](const Piece& piece) {
            const Rect box = piece.box;
            return Rect{box.x + kShadow, box.y + kShadow, box.width - 2 * kShadow, box.height - 2 * kShadow};
        };
        const std::vector<Piece> all = pieces();
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_GE(solid(all[i]).y, 80) << all[i].name << " reaches into the action bar";
            for (std::size_t j = 0; j < i; ++j) {
                if (all[i].mayMeet(all[j])) continue;
                EXPECT_FALSE(solid(all[i]).overlaps(solid(all[j])))
                    << all[i].name << " on " << all[j].name << ": " << describe(solid(all[i])) << " and "
                    << describe(solid(all[j]));
            }
        }
    }
};

TEST_P(DeskScreenTest, Empty) {
    openDesk(GetParam().seats, 0, {});
    EXPECT_EQ(std::ranges::count(driver.texts(), "坐下"), GetParam().seats);
    save("empty");
}

TEST_P(DeskScreenTest, FullTableWithEveryPotAndBet) {
    const int count = GetParam().seats;
    openDesk(count, 1, allSeats(), 1'234'567);
    // Everyone is a VIP of the platform, so that each seat's badge meets its bubble.
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    platform->GetVornMainUserData()->vip = true;
    for (const int seat : allSeats()) platform->AddVornUserData(fmt::format("p{}", seat))->vip = true;
    Proto::stWatcherCount watchers;
    watchers.watchers = 12;
    receive(watchers);
    startHand(1, 2, "Ah Kc");
    driver.step(3);
    std::vector<Chips> pots{12'345, 3400, 800, 1'234'000'000'000, 96'000, 150, 7'770'000, 2600, 45'678};
    pots.resize(count);
    sweep(pots);
    dealBoard("As Th Kd 7c 2s");
    driver.step(4);
    for (const int seat : allSeats()) raise(seat, 800 * seat * seat);
    Proto::stNextAction next;
    receiveFrom(count, next);
    driver.step(5);
    raise(count, 100);
    driver.step(1);
    save("hand");
    EXPECT_LE(Renderer::shared().statistics().drawCalls, 25);
    EXPECT_EQ(std::ranges::count(pieces(), "vornVipIcon", &Piece::name), count) << "a VIP badge is hidden";
    for (const int seat : allSeats()) {
        state.getGameData()->dealerSeatID = seat;
        desk->updateDesk();
        expectNoOverlap();
    }

    sweep(pots);
    const char* kHands[] = {"Ah Kc", "Qs Js", "9d 9c", "3h 4h", "5c 6c", "8s 8h", "Td 3d", "7d 6d", "2c 2d"};
    std::map<int, std::string> hands;
    std::map<int, Chips> stacks;
    for (const int seat : allSeats()) {
        hands[seat] = kHands[seat - 1];
        stacks[seat] = 86'500 * seat;
    }
    showDown(hands, std::vector(count, std::vector{2}), stacks);
    driver.step(3.3);
    save("showdown");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeskScreenTest,
                         testing::Values(DeskSize{9, 960}, DeskSize{9, 1136}, DeskSize{9, 1400}, DeskSize{5, 1136},
                                         DeskSize{2, 1136}),
                         [](const auto& size) { return fmt::format("{}_{}", size.param.seats, size.param.width); });

/// Every width with every number of seats.
using LargestPilesTest = DeskScreenTest;

TEST_P(LargestPilesTest, TheLargestBetsAndPotsKeepClearOfTheSeatsAndTheBoard) {
    // Their plates widen for such amounts and their stacks stand highest. Every seat has gone all in, over one pot to
    // the most that a desk shows, as the table shows them to a player who comes back to it.
    constexpr Chips kLargest = 1'234'567'890'123;
    constexpr int kMostPots = 9;
    const int count = GetParam().seats;
    openDesk(count, 1, allSeats(), kLargest);
    for (int pots = 1; pots <= kMostPots; ++pots) {
        SCOPED_TRACE(fmt::format("{} pots", pots));
        Proto::stTableInfo table;
        table.dealerSeatID = 1;
        std::ranges::copy(cards("As Th Kd 7c 2s"), table.publicCards);
        std::ranges::copy(cards("Ah Kc"), table.handCards);
        for (int pot = 0; pot < pots; ++pot) table.pools[pot] = kLargest;
        std::vector<Proto::tTablePlayer> players;
        for (const int seat : allSeats()) {
            players.push_back(playerAt(seat, kLargest));
            players.back().chipInTurn = players.back().chipInGame = kLargest;
            players.back().status = Proto::tTablePlayer::AllIn;
        }
        receive(Proto::pack(table, std::span<const Proto::tTablePlayer>(players)));
        driver.step(2);
        for (const int seat : allSeats()) EXPECT_EQ(driver.text(fmt::format("m_chipCount{}", seat)), "1.234万亿");
        for (int pot = 1; pot <= kMostPots; ++pot) {
            const std::string name = fmt::format("m_poolCount{}", pot);
            if (pot <= pots) {
                EXPECT_EQ(driver.text(name), "1.234万亿");
            } else {
                EXPECT_FALSE(driver.find(name)) << name;
            }
        }
        if (pots == count || pots == kMostPots) save(fmt::format("largest_{}", pots));
        // Each amount at the least type or more, and all of a bet or a pot within the margins.
        for (const std::string& offence : lookOffences()) {
            if (offence.find("m_chipCount") != std::string::npos || offence.find("m_poolCount") != std::string::npos)
                ADD_FAILURE() << offence;
        }
        for (const int seat : allSeats()) {
            state.getGameData()->dealerSeatID = seat;
            desk->updateDesk();
            expectNoOverlap();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WidthsAndSeats, LargestPilesTest,
                         testing::Values(DeskSize{9, 960}, DeskSize{9, 1136}, DeskSize{9, 1400}, DeskSize{5, 960},
                                         DeskSize{5, 1136}, DeskSize{5, 1400}, DeskSize{2, 960}, DeskSize{2, 1136},
                                         DeskSize{2, 1400}),
                         [](const auto& size) { return fmt::format("{}_{}", size.param.seats, size.param.width); });

using DeskPictureTest = DeskStage;

TEST_F(DeskPictureTest, GreatOwnWin) {
    openDesk(5, 1, {1, 2, 4}, 10'000, 4);
    state.onTutorialOffered();
    state.tasteCard = 10;
    startHand(1, 2, "As Ks");
    driver.step(3);
    saveScreen("desk_guide");
    driver.touch({10, 300});
    sweep({300});
    dealBoard("Qs Js Ts 2d 7h");
    showDown({{1, "As Ks"}, {2, "Qd Qh"}, {4, "3c 4d"}}, {{1}}, {{1, 10'200}, {2, 9900}, {4, 9900}});
    ASSERT_TRUE(driver.stepUntil([&] { return driver.hasPicture("youwin03.png"); }));
    driver.step(1.2);
    EXPECT_TRUE(driver.hasPicture("piaodai3.png"));
    saveScreen("desk_royal_flush");
}

TEST_F(DeskPictureTest, RoomRulesAndHeadFrames) {
    TableDataManager::getIntance()->addData(
        {.firstRoomID = 1, .lastRoomID = 1, .allIn = true, .hasPreChip = true, .capacity = 2, .preChip = 200});
    PropManager::getIntance()->setDragonHeadID(2002);
    PropManager::getIntance()->setdragonNum(7);
    openDesk(9, 1, {1, 2, 3, 4, 5});
    EXPECT_TRUE(driver.hasPicture("Allin_tip.png") && driver.hasPicture("Bixia_tip.png") && driver.hasText("200"));
    EXPECT_FALSE(driver.hasPicture("Dantiao_tip.png")) << "there is room for two badges";

    Proto::stLastMasterLevel master;
    master.charID = 2003;
    postEvent(Event::LastMasterLevel, &master);
    state.getPlayer(4)->avatarExpire = INT32_MAX;
    startHand(1, 2, "As Ks");
    driver.step(2);
    receiveFrom<Proto::stFold>(5);
    receiveFrom<Proto::stNextAction>(1);
    driver.step(6);
    receive(Wire(3, 91, 18).u8(14, 3).u8(15, 1));
    driver.step(1);
    saveScreen("desk_frames");
}

TEST_F(DeskPictureTest, AVipBadgeLeavesTheDragonBallsInSight) {
    // The own seat's bubble is on the left of its head, and its balls on the right, where the badge would go.
    PropManager::getIntance()->setdragonNum(3);
    CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->vip = true;
    openDesk(9, 1, {1, 2});
    driver.step(1);
    std::vector<Node*> badges;
    std::vector<Node*> balls;
    for (const Ref<Node>& node : driver.tree()) {
        if (node->name() == "vornVipIcon") badges.push_back(node);
        if (node->pictureName() == "seat_ball.png") balls.push_back(node);
    }
    ASSERT_EQ(badges.size(), 1);
    ASSERT_EQ(balls.size(), 3);
    for (const Node* ball : balls) EXPECT_FALSE(badges[0]->worldBox().overlaps(ball->worldBox()));
}

TEST_F(DeskPictureTest, AtAFullTableNoVipBadgeCoversABallOrABubble) {
    // Every seat a VIP with three balls and a bubble, on the left of the head at the own seat and those on the right
    // of the table, on the right elsewhere; at one of the seats on the right sits a dealer, whose mark takes the lower
    // corner on the bubble's side.
    PropManager* props = PropManager::getIntance();
    props->setdragonNum(3);
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    platform->GetVornMainUserData()->vip = true;
    for (int seat = 2; seat <= 9; ++seat) {
        platform->AddVornUserData(fmt::format("p{}", seat))->vip = true;
        for (int ball = 0; ball < 3; ++ball) {
            Proto::ball_Player holder;
            holder.charID = 2000 + seat;
            holder.ballID = PropId::kFirstDragonBall + ball;
            props->addDragonballInfo(holder);
        }
    }
    openDesk(9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    state.pushHg(0, {.firstRoomID = 1, .endRoomID = 2, .charID = 2007});
    startHand(1, 2, "Ah Kc");
    driver.step(2);
    for (int seat = 1; seat <= 9; ++seat) raise(seat, 200 * seat);
    driver.step(1);
    saveScreen("desk_vip_balls");
    std::vector<const Node*> badges;
    std::vector<const Node*> covered;
    for (const Ref<Node>& node : driver.tree()) {
        if (node->name() == "vornVipIcon") badges.push_back(node.get());
        if (node->pictureName() == "seat_ball.png" || node->name().starts_with("m_chatCallImage") ||
            node->name() == "hgLogo")
            covered.push_back(node.get());
    }
    ASSERT_EQ(badges.size(), 9);
    ASSERT_EQ(covered.size(), 9 * 4 + 1);
    for (const Node* badge : badges) {
        for (const Node* other : covered) EXPECT_FALSE(badge->worldBox().overlaps(other->worldBox())) << other->name();
    }
}

using CardKitTest = Stage;

TEST_F(CardKitTest, ShowsTheWholeDeck) {
    loadSheets();
    show<Sprite>("Images/room_green.jpg")->setPosition(windowSize().center());
    std::set<std::string> faces;
    for (const Card card : CGameLogic::m_cbCardData) {
        auto* node = show<CardNode>();
        node->showCard(card);
        node->setPosition({82.f * rankOf(card) - 6, 140 + 120.f * static_cast<int>(suitOf(card))});
        faces.insert(fmt::format("{} {}", node->find("m_num")->pictureName(), node->find("m_bigColor")->pictureName()));
    }
    EXPECT_EQ(faces.size(), 52);
    EXPECT_TRUE(faces.contains("cards_rQ.png cards_taoxin1.png"));
    saveScreen("kit_cards");
}

}  // namespace
