// The bar beneath the room list: the filter boxes, the button that opens a password room, and a search by room id.
// The layout keeps the search hidden; it works wherever the member "input" is shown.
#pragma once

#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "lobby/console/FilterBoxes.h"
#include "ui/base/Screen.h"

class CGameHallPlayLayer;
class ListTableLayerRoom;

class ListTableMenu : public Screen, private engine::TableView::Source {
public:
    /// Both outlast the menu.
    ListTableMenu(CGameHallPlayLayer& console, ListTableLayerRoom& list);

    /// Whether the id begins with the text.
    static bool isFitId(Proto::RoomID roomId, std::string_view text);

    /// While results show, a touch beside them closes them and goes no further.
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void search();
    void hideFindingRoom();
    void showResults();

    int cellCount(engine::TableView&) override { return static_cast<int>(m_results.size()); }
    engine::Size cellSize(engine::TableView&, int) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView&, int index) override;

    CGameHallPlayLayer& m_console;
    ListTableLayerRoom& m_list;
    FilterBoxes m_boxes;
    std::vector<Proto::RoomID> m_results;

    engine::Ref<engine::Node> m_input;
    engine::Ref<engine::EditBox> m_searchBox;
    engine::Ref<engine::TableView> m_resultTable;
};
