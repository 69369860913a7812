/*
 * Moves bets, sweeps and payouts with the single flying stack that each place owns, so a new
 * flight takes over the one before it. A bet's label changes when its chips land, while the
 * players' figures for the round are reset as soon as sweep is called. The sweep therefore works
 * from the amounts on the desk, not from the players. It also sets potEndTime in the shared
 * layout, for which the next board cards wait.
 */
#include "table/desk/DeskChips.h"

#include <fmt/format.h>

#include "state/DataManager.h"

using namespace engine;

namespace {

// Lets redraw cancel a sweep that is still waiting, and lets the next bet find it and bring it
// forward.
constexpr int kLateSweepTag = 15628;
constexpr float kBetSeconds = 0.3f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kPauseAfterSweep = 0.3f;
constexpr float kPayoutSeconds = 0.3f;
// From the bottom-left corner of a seat.
constexpr Point kBetStart{40, 60};
constexpr Point kPayoutEnd{65, 75};

// Turns the seat's centre into its corner and adds the offset. A seat of 100 by 120 at (300, 200)
// with the offset (40, 60) gives (290, 200).
Point pointOfSeat(const DeskPlace& place, Point offset) {
    return place.seat->position() - place.seat->size().center() + offset;
}

void load(ChipsSprite& stack, Point at, Chips amount) {
    stack.setPosition(at);
    stack.setChips(amount);
    stack.setVisible(true);
}

float flyAndHide(ChipsSprite& stack, Point to, float seconds) {
    // This also replaces the callback of a bet still in flight, which would otherwise bring the
    // bet's label back once the chips reach the pot.
    stack.setCallBack([](ChipsSprite& landed) { landed.setVisible(false); });
    return stack.playAnimation(to, seconds);
}

}  // namespace

void DeskChips::bind(LayoutBindings& layout) {
    for (std::size_t number = 1; number <= m_pots.size(); ++number) {
        m_pots[number - 1].bind(layout, fmt::format("m_poolChip{}", number), fmt::format("m_poolCount{}", number),
                                fmt::format("m_poolCountBack{}", number));
    }
}

void DeskChips::redraw() {
    // The pots are drawn in their final state below, so a waiting sweep would only move chips that
    // are already counted.
    m_layout.desk.stopAction(kLateSweepTag);
    updateAllPools();
    for (DeskPlace& place : m_layout.places) {
        const PlayerData* player = m_layout.playerAt(place);
        setChipLabel(place, player ? player->chipInTurn : 0);
    }
}

void DeskChips::clear() {
    for (ChipPile& pot : m_pots) pot.hide();
    for (DeskPlace& place : m_layout.places) {
        place.bet.hide();
        place.flyChips->stop();
    }
}

void DeskChips::updateAllPools() {
    for (std::size_t i = 0; i < m_pots.size(); ++i) m_pots[i].show(clientState().getGameData()->pools[i].chip);
}

void DeskChips::playSetChipAnimation() {
    // The old bets must leave first, because the new ones use the same stacks and labels.
    if (m_layout.desk.isRunning(kLateSweepTag)) playTurnOverAnimation();
    for (DeskPlace& place : m_layout.places) {
        PlayerData* player = m_layout.playerAt(place);
        if (!player || player->lastBet <= 0) continue;
        // The stack stands for all that the player has in this round, not just the last raise: 100
        // and then 200 more fly as 300.
        playAddChipAnimation(place, player->chipInTurn);
        // Marks the bet as shown, so the next call does not fly it again.
        player->lastBet = 0;
    }
}

void DeskChips::playAddChipAnimation(DeskPlace& place, Chips amount) {
    load(*place.flyChips, pointOfSeat(place, kBetStart), amount);
    place.flyChips->setCallBack(
        [this, &place, amount](ChipsSprite&) { setChipLabel(place, m_layout.playerAt(place) ? amount : 0); });
    place.flyChips->playAnimation(place.bet.position(), kBetSeconds);
    place.seat->updatePlayerInfo();
}

void DeskChips::setChipLabel(DeskPlace& place, Chips amount) {
    place.bet.show(amount);
    // Hides the stack, as the label now stands for the chips.
    place.flyChips->stop();
}

// Bets go to the last pot on show, the one that is still growing. Before there is any pot, they go
// to where the first will appear.
Point DeskChips::sweepTarget() const {
    const auto last = std::find_if(m_pots.rbegin(), m_pots.rend(), std::mem_fn(&ChipPile::isVisible));
    return (last == m_pots.rend() ? m_pots.front() : *last).position();
}

void DeskChips::sweep(float delay) {
    // Done even when the chips move later, so that bets of the next round start from zero.
    for (PlayerData& player : clientState().getPlayerList()) player.resetTurn();
    if (delay == 0) return playTurnOverAnimation();
    m_layout.later(
        delay, [this] { playTurnOverAnimation(); }, kLateSweepTag);
}

void DeskChips::playTurnOverAnimation() {
    // When the next bet brings the sweep forward, the waiting one must not run a second time.
    m_layout.desk.stopAction(kLateSweepTag);
    const Point target = sweepTarget();
    std::optional<float> first;
    float longest = 0;
    for (DeskPlace& place : m_layout.places) {
        // A bet that is still in the air goes on from where it is.
        if (!place.flyChips->isVisible()) {
            if (!place.bet.isVisible()) continue;
            load(*place.flyChips, place.bet.corner(), place.bet.amount());
        }
        place.bet.hide();
        const float seconds = flyAndHide(*place.flyChips, target, kSweepSeconds);
        // The pots change when the first place's stack arrives, but the board waits for the
        // slowest. If the first stack has one chip and another has four, they take 0.5 and 0.8
        // seconds: the pots are redrawn at 0.5 and potEndTime lies 1.1 from now.
        first = first.value_or(seconds);
        longest = std::max(longest, seconds);
    }
    // Not left to a stack: there may be none, or a quick bet may take it over before it lands.
    m_layout.later(first.value_or(0), [this] { updateAllPools(); });
    m_layout.potEndTime = m_layout.runTime + longest + kPauseAfterSweep;
}

void DeskChips::payShare(std::size_t pot, DeskPlace& winner, Chips share) {
    winner.bet.hide();
    // The amount comes from the caller, and the label of the pot itself is not changed here.
    load(*winner.flyChips, m_pots[pot].corner(), share);
    flyAndHide(*winner.flyChips, pointOfSeat(winner, kPayoutEnd), kPayoutSeconds);
}
