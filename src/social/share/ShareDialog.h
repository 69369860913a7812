// The friend share list: every platform friend with a share button. A pick hands the friend to the owner and closes
// the list. A friend shared to in the last five minutes waits.
#pragma once

#include <string>
#include <vector>

#include "social/invite/InvateDialog.h"
#include "social/share/ShareCell.h"

class ShareDialog : public InvateDialog {
public:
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

    void initList() override;
};
