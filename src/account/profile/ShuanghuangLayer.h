// Reports players at the table who seem to play together: the player on view first and ticked, at least two in all.
#pragma once

#include <vector>

#include "account/profile/ShuanghuangCell.h"
#include "engine/widgets/TableView.h"
#include "ui/base/Screen.h"

class ShuanghuangLayer : public Screen, public engine::TableView::Source {
public:
    /// Lists the players seated now, but for the player himself.
    static engine::Ref<ShuanghuangLayer> createShuanghuangLayer(std::uint32_t reportedId);

    explicit ShuanghuangLayer(std::uint32_t reportedId);

    engine::Size getShowSize() const;
    const std::vector<ReportedPlayer>& players() const { return m_players; }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    int cellCount(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, int index) override;

    void onOk();
    void onCancle() { removeFromParent(); }

    std::uint32_t m_reportedId;
    std::vector<ReportedPlayer> m_players;
    std::vector<int> m_selection;
    engine::Ref<engine::Node> m_backGround;
    engine::Ref<engine::Node> m_list;
    engine::Ref<engine::TableView> m_table;
};
