/*
 * Speaks for the room server in tests of the desk: the methods build protocol messages and hand
 * them straight to the client's command handler, so a message has been handled when the call
 * returns. openDesk comes first, as it logs in, creates the desk and notes the own seat by which
 * playerAt picks IDs. A hand then runs through startHand, dealBoard, sweep and showDown, in that
 * order, because showDown reads the public cards and the pools back from the client state.
 */
#include "support/DeskStage.h"

#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "state/cards/CGameLogic.h"
#include "state/features/WebRecords.h"

std::vector<Card> DeskStage::cards(std::string_view text) {
    std::vector<Card> result;
    for (const std::string& word : StringTool::split(text, " ")) {
        // A letter's place in its string gives the value: "Td" is found at 0 and 9, which makes
        // suit 0 and rank 10, and an ace has rank 1. The letters are case-sensitive, and a word
        // needs both.
        result.push_back(makeCard(static_cast<Suit>(std::string_view("dchs").find(word[1])),
                                  std::string_view("A23456789TJQK").find(word[0]) + 1));
    }
    return result;
}

Proto::tTablePlayer DeskStage::playerAt(int seat, Chips chips) const {
    // One name for each of nine seats. Seats count from 1, and at() throws for one outside 1 to 9.
    constexpr std::array kNames{"小满", "老船长", "阿婆", "大胡子",  "一个非常非常长的名字",
                                "棋叔", "夜航",   "山雨", "Maverick"};
    Proto::tTablePlayer player;
    player.seatID = seat;
    player.charID = seat == m_ownSeat ? kOwnId : 2000 + seat;
    player.platformID = fmt::format("p{}", seat);
    player.nickName = kNames.at(seat - 1);
    player.chips = chips;
    return player;
}

void DeskStage::openDesk(int capacity, int ownSeat, const std::vector<int>& taken, Chips chips, int roomType) {
    m_ownSeat = ownSeat;
    m_timers.everyFrame("heartbeats", [this](float) {
        roomServer.answerHeartbeats();
        loginServer.answerHeartbeats();
    });
    engine::log::setThreshold(engine::log::Level::Error);  // No web service knows these players.
    logIn();
    enterRoom(1, roomType, capacity);
    desk = show<DesktopLayer>();
    desk->setZOrder(-2);  // As in the table scene, where speech bubbles lie at -1.

    std::vector<Proto::tTablePlayer> players;
    for (const int seat : taken) players.push_back(playerAt(seat, chips));
    receive(Proto::pack(Proto::stTableInfo(), std::span<const Proto::tTablePlayer>(players)));
    for (const int seat : taken) {
        // Neighbours get different pictures: seat 4 gets "102" and seat 5 gets "202".
        const HeadData head{fmt::format("p{}", seat), std::to_string(seat % 2 ? 200 + seat / 2 : 100 + seat / 2)};
        postEvent(Event::HeadPictureAnswered, &head);
    }
    settle();
    roomServer.takeMessages();
    loginServer.takeMessages();
}

void DeskStage::sit(int seat, bool isOwn) {
    // Must precede playerAt, which compares the seat with m_ownSeat to choose the ID.
    if (isOwn) m_ownSeat = seat;
    const Proto::tTablePlayer player = playerAt(seat, 5000);
    Proto::stUserSit message;
    message.charID = player.charID;
    message.platformID = player.platformID;
    message.nickName = player.nickName;
    message.chips = player.chips;
    receiveFrom(seat, message);
}

void DeskStage::startHand(int smallBlindSeat, int bigBlindSeat, std::string_view ownCards) {
    Proto::stStartGame start;
    start.dealerSeatID = start.smallBlindSeatID = smallBlindSeat;
    start.maxBlindSeatID = bigBlindSeat;
    start.smallBlind = start.blinds[smallBlindSeat - 1] = 50;
    start.minChip = start.blinds[bigBlindSeat - 1] = 100;
    // The stacks come from the client's own list, so the players must be seated before the hand
    // starts. Seat 3 is at index 2.
    for (const PlayerData& player : state.getPlayerList()) start.totalChip[player.seatID - 1] = player.chips;
    std::ranges::copy(cards(ownCards), start.handCards);
    receive(start);
}

void DeskStage::raise(int seat, int amount) {
    Proto::stRaise message;
    message.amount = amount;
    receiveFrom(seat, message);
}

void DeskStage::sweep(const std::vector<Chips>& pots) {
    std::vector<Proto::tPoolAmount> amounts;
    for (const Chips chips : pots) amounts.push_back({chips});
    receive(Proto::pack(Proto::stPoolChips(), std::span<const Proto::tPoolAmount>(amounts)));
}

void DeskStage::dealBoard(std::string_view board) {
    const std::vector<Card> dealt = cards(board);
    Proto::stFlop flop;
    std::copy_n(dealt.begin(), 3, flop.cards);
    receive(flop);
    // A flop alone ends here. Otherwise the board needs five cards: with four, at(4) throws after
    // the turn has been handled.
    if (dealt.size() == 3) return;
    Proto::stTurn turn;
    turn.card = dealt.at(3);
    receive(turn);
    Proto::stRiver river;
    river.card = dealt.at(4);
    receive(river);
}

void DeskStage::showDown(const std::map<int, std::string>& hands, const std::vector<std::vector<int>>& won,
                         const std::map<int, Chips>& stacks) {
    Proto::stOpenCard end;
    for (const auto& [seat, text] : hands) {
        const HoleCards hand{cards(text)[0], cards(text)[1]};
        FiveCards best;
        // Needs the whole board dealt, since the best five come from this hand and the public
        // cards.
        const HandType type = CGameLogic::FiveFromSeven(hand, state.getGameData()->publicCards, best, false);
        end.results[seat - 1].cardType = static_cast<std::uint8_t>(type);
        std::ranges::copy(best, end.results[seat - 1].bestCards);
        std::ranges::copy(hand, end.handCards[seat - 1]);
    }
    for (const auto& [seat, chips] : stacks) end.totalChip[seat - 1] = chips;
    std::vector<Proto::tPoolResult> pots(won.size());
    for (std::size_t i = 0; i < won.size(); ++i) {
        // The seats in `won[i]` share pool i evenly: 300 chips between two give 150 each. A pot
        // without winners never reaches the division by its size.
        for (const int seat : won[i]) pots[i].won[seat - 1] = state.getGameData()->pools[i].chip / won[i].size();
    }
    receive(Proto::pack(end, std::span<const Proto::tPoolResult>(pots)));
}

std::string DeskStage::textOf(const engine::Node* root, std::string_view name) {
    const engine::Node* label = root->find(name);
    // A label that does not exist reads the same as a hidden one.
    return label && label->isShowing() ? std::string(label->shownText()) : "";
}
