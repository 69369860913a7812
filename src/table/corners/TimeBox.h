// The box of the online-time reward at a cash table: the countdown to the next reward, a glow once it can be opened,
// and the reward box behind it.
#pragma once

#include <cstdint>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class TimeBox : public View {
public:
    /// Its reward box opens on `table`, which owns it.
    explicit TimeBox(engine::Node& table);

    /// What the label shows with that many seconds left.
    static std::string timeText(std::int32_t seconds);

    void onRunBoxTime(std::int32_t seconds, std::uint8_t index);
    void onShowBox(bool show);
    void setBoxOpen(bool open);
    void stopBoxTime();

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    void updateTimeLabel();
    void onShowLight(bool on);
    void onTimeBoxClick();
    bool isCashTable() const;

    engine::Node& m_table;
    engine::Ref<engine::Button> m_timebox;
    engine::Ref<engine::Label> m_timelabel;
    engine::Ref<engine::Node> m_lightbg;
    /// Below 0 once the box may be opened.
    std::int32_t m_seconds = 0;
    std::uint8_t m_boxIndex = 0;
};
