// The table's reward box: the time box's countdown and reward, and two of the daily tasks, each row with the button
// that claims it. It closes on the back key and on any touch that begins beside it, and lets every other touch by.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "proto/Rewards.h"
#include "ui/base/Popup.h"

class GamingRewardNode : public Popup {
public:
    static constexpr int kTag = 265485;

    /// Over `parent`, under the tag; the one that is open already when there is one. The table starts it.
    static GamingRewardNode* open(engine::Node* parent);
    /// Closes the open box, if there is one, and says whether there was.
    static bool closeOpen();

    GamingRewardNode();

    /// Counts down from `seconds`, the first step at once; `level` counts from 1.
    void runTimeView(int seconds, int level);
    /// Removes the box at once.
    void Hide();
    void updateTaskView();

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override { Hide(); }
    void close() override { Hide(); }

private:
    struct Row {
        engine::Ref<engine::Label> title;
        engine::Ref<engine::Label> desc;
        engine::Ref<engine::Label> reward;
        engine::Ref<engine::Button> button;
    };

    void bind(LayoutBindings& layout) override;
    void entered() override;
    void setTaskCellData(const Proto::questItem& task, std::size_t row);
    void setTimeCellData();
    void onTimeClick();
    void onTaskClick(std::size_t row);

    std::array<Row, 3> m_rows;
    int m_secondsLeft = 0;
    int m_level = 1;

    static inline engine::Weak<GamingRewardNode> s_open;
};
