// The window for inviting players who have the game to the table: friends on one tab, players nearby on the other,
// without those already seated. A pick hands the user to the owner and waits five minutes on that row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "social/invite/InvateCell.h"
#include "ui/base/Dialog.h"
#include "ui/lists/ListContainer.h"

struct stVornUserBaseData;
struct stVornUserData;

class InvateGamer : public Dialog {
public:
    using Pick = std::function<void(stVornUserBaseData*)>;

    struct stFilterVelkUser {
        std::int64_t _clock = 0;  ///< When the invitation went, in wall-clock seconds.
        std::string id;
    };
    /// The invitations of the last minutes; pruned as rows are built.
    static inline std::vector<stFilterVelkUser> s_aInvateUserList;

    static constexpr engine::Size kView{435, 555};

    static engine::Ref<InvateGamer> create(Pick pick) { return engine::make<InvateGamer>(std::move(pick)); }

    explicit InvateGamer(Pick pick);
    ~InvateGamer() override;

    void show() override;
    void hide() override;
    void setFriedsList();
    void setnearList();
    void updateList();
    void onCellClicked(InvateCell& cell);
    const std::vector<engine::Ref<InvateCell>>& rows() const { return m_rows; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;

    Pick m_pick;
    engine::Ref<engine::Node> m_contain;
    engine::Ref<engine::Button> m_friendButton;
    engine::Ref<engine::Button> m_nearButton;
    engine::Ref<engine::Label> m_empty;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list = ListContainer::create();
    std::vector<stVornUserData*> m_users;
    std::vector<engine::Ref<InvateCell>> m_rows;
};

/// The friends who have the game and sit at no seat of the current table, in the order of `users`.
std::vector<int> invitableUsers(const std::vector<stVornUserData*>& users);
