// The drop-down list of recent broadcasts, on the main menu and at the table. Pressing a row opens the profile of its
// sender.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"
#include "social/notices/NoticeLines.h"
#include "ui/base/QxLayoutReader.h"

class NoticePanel final : public engine::TableView::Source {
public:
    void bind(LayoutBindings& layout);

    void setNoticeVisible(bool visible);
    bool isOpen() const { return m_panel->isVisible(); }
    float width() const { return m_panel->width(); }
    bool covers(engine::Point world) const { return m_panel->containsWorldPoint(world); }
    /// Does nothing while the panel is closed.
    void reload();

private:
    struct Row {
        std::string senderId;
        std::vector<NoticePiece> pieces;
    };

    int cellCount(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, int index) override;

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Sprite> m_arrow;
    engine::Ref<engine::Node> m_emptyState;
    engine::Ref<engine::TableView> m_table;
    std::vector<Row> m_rows;
};
