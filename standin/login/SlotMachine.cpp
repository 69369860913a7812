/*
 * Plays the slot machine for the one player of the world, answering each request from the handlers
 * set up in the constructor. A spin takes its bet from the player's chips at once, but its
 * winnings go to atStake. Guesses then multiply or lose that stake, and only collecting moves it
 * to the chips. Scripted spins and draws are used up in order before the dice decide.
 */
#include "standin/login/SlotMachine.h"

#include "proto/Role.h"
#include "standin/wire/TcpServer.h"

namespace standin {

using namespace Proto;

namespace {

constexpr int kStaminaPerSpin = 1;  // As the site's tiger.xml says.
// Indexed by symbol id; ids start at 1, so entry 0 only fills the gap. Three of symbol 4 on a bet
// of 1000 pay 10,000.
constexpr Chips kPayPerBet[SlotMachine::kSymbols + 1] = {0, 2, 3, 5, 10, 20, 50};

std::vector<std::string> standingRanks() {
    return {"赌神阿杰 1,280,000", "小李飞刀 960,500", "幸运星 720,000",   "夜猫子 512,300",
            "老王 320,000",       "红桃A 200,000",    "牌桌新秀 150,000", "梅花三 99,000"};
}

std::vector<std::string> standingHistory() {
    return {"小李飞刀 赢得 50,000", "幸运星 赢得 12,000", "老王 赢得 8,000", "夜猫子 赢得 3,000"};
}

}  // namespace

// The handlers capture this, so the machine must stay at its address for as long as the server may
// call them.
SlotMachine::SlotMachine(TcpServer& server, World& world)
    : rankLines(standingRanks()), historyLines(standingHistory()), m_server(server), m_world(world) {
    server.on<stSlotLimitsC>([this](auto&) {
        stSlotLimits answer;
        answer.defaultBet = defaultBet;
        answer.betStep = betStep;
        answer.maxBet = maxBet;
        answer.minBet = minBet;
        m_server.send(answer);
    });
    server.on<stSlotStaminaC>([this](auto&) { sendStamina(); });
    server.on<stSlotListC>([this](auto& request) { sendList(request.kind); });
    server.on<stSlotSpinC>([this](auto& request) { spin(request); });
    server.on<stSlotGuessC>([this](auto& request) { guess(request); });
    server.on<stSlotCollectC>([this](auto&) { collect(); });
    server.on<stSlotQuestionC>([this](auto& request) { questions.push_back(request.text.str()); });
}

void SlotMachine::sendStamina() {
    stSlotStamina answer;
    answer.stamina = static_cast<std::uint16_t>(stamina);
    answer.maxStamina = static_cast<std::uint16_t>(maxStamina);
    m_server.send(answer);
}

// A kind other than these three gets no answer.
void SlotMachine::sendList(std::uint8_t kind) {
    if (kind == stSlotListC::Pool) {
        stSlotPool answer;
        answer.total = pool;
        return m_server.send(answer);
    }
    if (kind == stSlotListC::Ranking) return sendLines<stSlotRanking>(rankLines);
    if (kind == stSlotListC::History) return sendLines<stSlotHistory>(historyLines);
}

template <class M>
void SlotMachine::sendLines(const std::vector<std::string>& lines) {
    // The entries are gathered in one contiguous vector because pack() takes them as a span behind
    // the message's head.
    std::vector<typename M::Entry> entries(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) entries[i] = lines[i];
    m_server.send(pack(M(), std::span<const typename M::Entry>(entries)));
}

SlotMachine::Spin SlotMachine::nextSpin(Chips bet) {
    if (!m_spins.empty()) {
        const Spin spin = m_spins.front();
        m_spins.pop_front();
        return spin;
    }
    // One spin in five is made a match on purpose. The other branch can match by chance too, so
    // the payout is worked out from the symbols afterwards, not in the first branch.
    Spin spin;
    if (m_world.dice.chance(0.2)) {
        spin.symbols.fill(static_cast<std::uint8_t>(m_world.dice.between(1, kSymbols)));
    } else {
        for (auto& symbol : spin.symbols) symbol = static_cast<std::uint8_t>(m_world.dice.between(1, kSymbols));
    }
    if (spin.symbols[0] == spin.symbols[1] && spin.symbols[1] == spin.symbols[2]) {
        spin.winnings = bet * kPayPerBet[spin.symbols[0]];
    }
    return spin;
}

void SlotMachine::spin(const stSlotSpinC& request) {
    Player& player = m_world.player;
    // A refused spin gets no answer, and it returns before nextSpin(), so a scripted spin stays
    // queued for the next good request.
    if (request.bet <= 0 || request.bet > player.chips || stamina < kStaminaPerSpin) return;
    Spin spin = nextSpin(request.bet);
    // A scripted spin brings its own winnings; they count only if its symbols match.
    if (spin.symbols[0] != spin.symbols[1] || spin.symbols[1] != spin.symbols[2]) spin.winnings = 0;
    player.chips -= request.bet;
    stamina -= kStaminaPerSpin;
    // A tenth of the bet feeds the pool, rounded down: 500 adds 50.
    pool += request.bet / 10;
    atStake = spin.winnings;
    stars = 0;

    stSlotSpin answer;
    std::ranges::copy(spin.symbols, answer.symbols);
    answer.winnings = spin.winnings;
    m_server.send(answer);
    stRefreshChips chips;
    chips.chips = player.chips;
    m_server.send(chips);
    // The client learns what a spin cost only from here, and so refuses the spin that it could not pay.
    sendStamina();
}

void SlotMachine::guess(const stSlotGuessC& request) {
    // The dice are rolled even when a scripted draw replaces the result.
    std::uint8_t drawn = static_cast<std::uint8_t>(m_world.dice.between(1, 2));
    if (!m_draws.empty()) {
        drawn = m_draws.front();
        m_draws.pop_front();
    }
    // With 2000 at stake and a rate of 2, another 2000 must come from the player's chips.
    const Chips extra = (request.rate - 1) * atStake;
    if (request.rate > 1 && extra > m_world.player.chips) return;
    // The stake is the winnings times the rate, the part beyond the winnings out of the player's chips.
    m_world.player.chips -= extra;
    if (drawn == request.colour) {
        // A right guess doubles the raised stake: 2000 at rate 2 becomes 8000. A wrong one loses
        // all of it.
        atStake = atStake * request.rate * 2;
        ++stars;
    } else {
        atStake = 0;
    }
    stSlotDoubleUp answer;
    answer.guessedColour = request.colour;
    answer.drawnColour = drawn;
    answer.stars = static_cast<std::uint8_t>(stars);
    answer.winnings = atStake;
    m_server.send(answer);
}

void SlotMachine::collect() {
    m_world.player.chips += atStake;
    // Cleared once paid, so that a second collect adds nothing, though it is still answered.
    atStake = 0;
    stars = 0;
    m_server.send(stSlotCollected());
    stRefreshChips chips;
    chips.chips = m_world.player.chips;
    m_server.send(chips);
}

}  // namespace standin
