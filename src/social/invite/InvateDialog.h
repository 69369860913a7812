// A bubble of platform friends to pick from: the board, its list and what a pick does. Picking a row hands the friend
// to the owner and closes the bubble. Of itself it lists the friends who have the game and sit at no seat of the
// current table; the friend share list lists them all.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "ui/base/DialogLayer.h"
#include "ui/base/Screen.h"

struct stVornUserBaseData;
struct stVornUserData;

class InvateDialog : public DialogLayer {
public:
    using Pick = std::function<void(stVornUserBaseData*)>;

    static engine::Ref<InvateDialog> create(Pick pick, Direction direction = Direction::Center) {
        return engine::make<InvateDialog>(std::move(pick), direction);
    }

    InvateDialog(Pick pick, Direction direction);
    ~InvateDialog() override;

    /// Fills the list anew from the platform's friends.
    virtual void initList();
    /// Hands the friend of that index to the owner, when there is one, and closes in every case.
    void onCellClicked(int index);
    void setDirection(Direction direction) override;
    /// The rows, in the order of the list.
    const std::vector<engine::Ref<View>>& rows() const { return m_rows; }

    void onEventDone(Event id, const EventData& data) override;

protected:
    /// Reads the board from that layout; the caller then sets the direction and fills the list.
    InvateDialog(Pick pick, std::string_view layout);

    /// Takes the rows away; with `empty` shows the empty line in their place and holds the list still.
    void clearRows(bool empty);
    /// Puts a row of the list at its place from the top of `count` rows of that height, tagged with its index.
    void addRow(const engine::Ref<View>& row, int index, int place, std::size_t count, float height);
    /// The list is filled: shows its top.
    void rowsDone();

    std::vector<stVornUserData*> m_friends;

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override;

    Pick m_pick;
    engine::Ref<engine::Node> m_board;
    engine::Ref<engine::Node> m_area;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::Node> m_container = engine::make<engine::Node>();
    engine::Ref<engine::ScrollView> m_scroll;
    std::vector<engine::Ref<View>> m_rows;
};
