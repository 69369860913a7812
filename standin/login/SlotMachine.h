// The login server's slot machine: bet limits, stamina, the pool, the two text lists, spins and the double-up game.
// Tests may script the next results and read the questions sent to customer service.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "proto/Slots.h"
#include "standin/world/World.h"

namespace standin {

class TcpServer;

class SlotMachine {
public:
    /// The symbol ids of the site's tiger.xml.
    static constexpr int kSymbols = 6;

    struct Spin {
        std::array<std::uint8_t, 3> symbols{};
        Proto::Chips winnings = 0;  ///< Paid only when the three symbols match.
    };

    SlotMachine(TcpServer& server, World& world);

    /// The next spins and draws go this way; unscripted ones are left to the dice.
    void scriptSpin(Spin spin) { m_spins.push_back(spin); }
    void scriptDraw(std::uint8_t colour) { m_draws.push_back(colour); }

    Proto::Chips defaultBet = 1'000;
    Proto::Chips betStep = 500;
    Proto::Chips minBet = 500;
    Proto::Chips maxBet = 5'000;
    int stamina = 30;
    int maxStamina = 50;
    Proto::Chips pool = 8'765'432;
    std::vector<std::string> rankLines;
    std::vector<std::string> historyLines;
    /// The winnings now at stake in the double-up game.
    Proto::Chips atStake = 0;
    int stars = 0;
    std::vector<std::string> questions;

private:
    void spin(const Proto::stSlotSpinC& request);
    void guess(const Proto::stSlotGuessC& request);
    void collect();
    void sendStamina();
    void sendList(std::uint8_t kind);
    Spin nextSpin(Proto::Chips bet);
    template <class M>
    void sendLines(const std::vector<std::string>& lines);

    TcpServer& m_server;
    World& m_world;
    std::deque<Spin> m_spins;
    std::deque<std::uint8_t> m_draws;
};

}  // namespace standin
