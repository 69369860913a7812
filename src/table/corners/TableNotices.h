// The table's drop-down list of recent broadcasts. While it is open the seats and the croupier take no taps, and a
// touch anywhere beside it only closes it.
#pragma once

#include "social/notices/NoticePanel.h"
#include "ui/base/Screen.h"

class TableNotices : public View {
public:
    TableNotices();

    /// False without a table.
    static bool isNoticelistVisible();

    void setNoticeVisible(bool visible) { m_panel.setNoticeVisible(visible); }
    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override { m_panel.bind(layout); }
    void entered() override;
    void exited() override;

    static inline engine::Weak<TableNotices> s_current;

    NoticePanel m_panel;
};
