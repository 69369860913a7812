// The friend share list: every platform friend with a share button. A pick hands the friend to the owner and closes
// the list. A friend shared to in the last five minutes waits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "social/share/ShareCell.h"
#include "ui/base/DialogLayer.h"

struct stVornUserBaseData;
struct stVornUserData;

class ShareDialog : public DialogLayer {
public:
    using Pick = std::function<void(stVornUserBaseData*)>;

    struct hasShareFriend {
        std::int64_t time = 0;  ///< Wall-clock seconds.
        std::string id;
    };
    /// The shares to friends of the last minutes, oldest first; pruned as lists are built.
    static inline std::vector<hasShareFriend> s_aHasShareFriendList;

    static engine::Ref<ShareDialog> create(Pick pick, Direction direction = Direction::Center) {
        return engine::make<ShareDialog>(std::move(pick), direction);
    }

    ShareDialog(Pick pick, Direction direction);
    ~ShareDialog() override;

    void initList();
    void onCellClicked(int index);
    void setDirection(Direction direction) override;
    const std::vector<engine::Ref<ShareCell>>& rows() const { return m_rows; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override;

    Pick m_pick;
    engine::Ref<engine::Node> m_board;
    engine::Ref<engine::Node> m_area;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<engine::Node> m_container = engine::make<engine::Node>();
    engine::Ref<engine::ScrollView> m_scroll;
    std::vector<stVornUserData*> m_friends;
    std::vector<engine::Ref<ShareCell>> m_rows;
};
