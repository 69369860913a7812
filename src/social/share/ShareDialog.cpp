/*
 * Builds one row for each platform friend and holds back the button of a friend who was shared to
 * recently. The shares live in a static list that outlasts the dialog, so a reopened one shows the
 * same waits, and building the rows also drops the expired shares of these friends.
 */
#include "social/share/ShareDialog.h"

#include "engine/core/Clock.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";

}  // namespace

ShareDialog::ShareDialog(Pick pick, Direction direction) : InvateDialog(std::move(pick), "sharedialog") {
    setDirection(direction);
    initList();
}

void ShareDialog::initList() {
    m_friends = CVornGenerate::sharedVornGenerate()->GetVornFriendListData();
    clearRows(m_friends.empty());
    if (m_friends.empty()) return;
    const std::int64_t now = engine::Clock::unixSeconds();
    for (std::size_t j = 0; j < m_friends.size(); ++j) {
        const stVornUserData& user = *m_friends[j];
        const int index = static_cast<int>(j);
        const auto row = engine::make<ShareCell>([this, index](ShareCell&) { onCellClicked(index); });
        row->reset(user.nickname, user.isGirl());
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), &row->head(), kHeadMask);
        auto& shares = s_aHasShareFriendList;
        // A share at second 1000 still blocks the row at 1300 and is erased at 1301. As the list
        // runs oldest first, the last call passes the newest time.
        for (auto share = shares.begin(); share != shares.end();) {
            if (share->id != user.id) {
                ++share;
            } else if (now - share->time > ShareCell::kCoolDownSeconds) {
                share = shares.erase(share);
            } else {
                row->setShareEnable(false, share->time);
                ++share;
            }
        }
        addRow(row, index, index, m_friends.size(), ShareCell::kHeight);
    }
    rowsDone();
}
