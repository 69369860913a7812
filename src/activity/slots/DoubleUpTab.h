// The double-up tab of the slot machine: the winnings of a spin are risked on red or blue, at a rate of 1, 2, 3 or 5,
// or collected. The server draws the colour; the wheel rests on it, and a history and a row of stars follow.
// It binds to the window's layout and works on the window's values (Game1::_configValue).
#pragma once

#include <array>
#include <cstdint>

#include "activity/slots/TurnLayer2.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "proto/Slots.h"
#include "ui/base/QxLayoutReader.h"

class Game1;

class DoubleUpTab {
public:
    static constexpr int kStarPlaces = 8;
    static constexpr float kStakeScale = 0.7f;

    explicit DoubleUpTab(Game1& window) : m_window(window) {}

    void bind(LayoutBindings& layout);
    /// As the window enters the stage.
    void entered() { m_stake->setScale(kStakeScale); }
    /// The configured rate numbers, as the window shows them from its creation on.
    void setRateLabels();
    /// Game1::switchToTab(2).
    void prepare();
    /// Game1::tab2Refresh: attaches the wheel once, then refreshes.
    void tab2Refresh();
    void tab2RefreshInfo();
    void onClickBtnRate(int rate);
    void guess(int colour);
    void onGuessed(const Proto::stSlotDoubleUp& answer);
    void onBtnRateGet();
    /// Once a second: collects by itself after "tab2Stay" seconds without a move.
    void collectWhenIdle();
    /// Game1::tab2onEnd.
    void tab2onEnd();
    void attachMissAnimation(engine::Ref<engine::Armature> miss) { m_miss = std::move(miss); }
    void attachCollectAnimation(engine::Ref<engine::Armature> coins) { m_coins = std::move(coins); }
    /// The end of the coin animation.
    void collectFinished() { m_collectSent = false; }

    bool isCollectSent() const { return m_collectSent; }
    int selectedRate() const;
    TurnLayer2* wheel() const { return m_wheel; }

private:
    struct RatePair {
        int rate;
        engine::Ref<engine::Button> unselected;
        engine::Ref<engine::Button> selected;
    };

    void attachTurnLayer2();

    Game1& m_window;
    engine::Ref<engine::Sprite> m_wheelFrame;
    engine::Ref<TurnLayer2> m_wheel;
    std::array<RatePair, 3> m_rates{{{2, {}, {}}, {3, {}, {}}, {5, {}, {}}}};
    engine::Ref<engine::BitmapLabel> m_stake;
    std::array<engine::Ref<engine::Label>, 3> m_rateLabels;
    engine::Ref<engine::Node> m_starRow;
    std::array<engine::Ref<engine::Sprite>, kStarPlaces> m_stars;
    std::array<engine::Ref<engine::Sprite>, 4> m_history;
    engine::Ref<engine::Button> m_collect;
    engine::Ref<engine::Armature> m_miss;
    engine::Ref<engine::Armature> m_coins;
    bool m_collectSent = false;
};
