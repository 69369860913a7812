// The set pieces that play over the desk: a win, the final table, a great hand, and a change of master points.
#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"
#include "state/table/GameData.h"

class Celebrations {
public:
    explicit Celebrations(engine::Node& desk) : m_desk(desk) {}

    /// For the main pot, won with that hand.
    void cheer(bool isOwnWin, HandType hand);
    void showMttFinalTable();
    /// The next own win shows it.
    void keepBonusAward(Chips award) { m_bonusAward = award; }
    /// Over the own seat.
    void playMasterChanged(const engine::Node& seat, std::uint32_t previousScore);

private:
    void showWinAnimation();
    void showBonusAward();
    /// A banner in beams and stars, in place of `current`.
    void showBanner(engine::Weak<engine::Node>& current, std::string_view picture);
    void playFireworks();
    void playColorRittonAnimation();
    void playCardTypeEffect(HandType hand);

    engine::Node& m_desk;
    engine::Weak<engine::Node> m_win;
    engine::Weak<engine::Node> m_finalTable;
    std::optional<Chips> m_bonusAward;
};
