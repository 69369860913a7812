// The friends of a private chat, eight rows from the chat history's friend table, each with its unread badge. A tap
// chooses a row, clears its badge and tells the owner.
#pragma once

#include <functional>

#include "engine/widgets/TableView.h"

class UserRecord;

class CFriendListNode : public engine::Node, public engine::TableView::Source {
public:
    static constexpr int kRows = 8;
    static constexpr engine::Size kRowSize{300, 130};
    static constexpr engine::Size kView{310, 444};
    static constexpr int kCellTag = 123;

    CFriendListNode(std::function<void()> selected, engine::Point position);

    void setMyPostion(engine::Point point) { m_table->setPosition(point); }
    void FreshFriendList() { m_table->reload(); }
    /// No friend is known by these: the chat history's friend table is never filled.
    std::string getCurrentID() const { return {}; }
    std::string getCurrentName() const { return {}; }
    std::string getCurrentHeadImgUrl() const { return {}; }
    int selectedRow() const { return m_selected; }
    engine::TableView& table() const { return *m_table; }

    int cellCount(engine::TableView&) override { return kRows; }
    engine::Size cellSize(engine::TableView&, int) override { return kRowSize; }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, int index) override;

private:
    UserRecord* m_history;
    int m_selected = 0;
    engine::Ref<engine::TableView> m_table;
    std::function<void()> m_onSelected;
    int m_previous = 0;
};
