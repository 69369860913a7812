// The seven-day login reward: the chips of each login day, today's day lit and the days before it marked. Its
// button closes it with a rain of chips.
#pragma once

#include <array>

#include "engine/nodes/Sprite.h"
#include "proto/Rewards.h"
#include "ui/base/Popup.h"

class NewRewardPanel : public Popup {
public:
    static constexpr int kDays = 7;

    static void showRewardPanel(engine::Node* parent, const Proto::stLoginReward* record);

    NewRewardPanel();

    /// A day of 0 or less, or beyond the week, lights no day.
    void updateDisplay(const Proto::stLoginReward& record);
    void hideMe() { close(); }

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override {}
    void onGetReward();

    std::array<engine::Ref<engine::Sprite>, kDays> m_days;
    std::array<engine::Ref<engine::Node>, kDays> m_marks;
    std::uint32_t m_value = 0;
};
