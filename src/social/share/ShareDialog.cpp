#include "social/share/ShareDialog.h"

#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";

}  // namespace

ShareDialog::ShareDialog(Pick pick, Direction direction) : m_pick(std::move(pick)) {
    setSize({});  // As large as the board, not the window.
    loadLayout("sharedialog");
    setPlacedByCorner(false);
    m_container->setAnchor({});
    m_scroll = m_area->add<engine::ScrollView>(m_area->size(), m_container, engine::ScrollView::Direction::Vertical);
    m_scroll->setAnchor({});
    setDirection(direction);
    initList();
}

ShareDialog::~ShareDialog() {
    engine::TextureCache::shared().dropUnused();
}

void ShareDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "board", "");
    layout.member("board", m_board);
    layout.member("list", m_area);
    layout.member("empty", m_empty);
}

void ShareDialog::setDirection(Direction direction) {
    setAnchor(getAnchorPointByDirection(direction));
}

void ShareDialog::onClickblack() {
    timers().after("close", 0, [this] { removeFromParent(); });
}

void ShareDialog::initList() {
    for (const auto& row : m_rows) row->removeFromParent();
    m_rows.clear();
    m_friends = CVornGenerate::sharedVornGenerate()->GetVornFriendListData();
    m_empty->setVisible(m_friends.empty());
    if (m_friends.empty()) {
        m_container->setSize(m_area->size());
        m_scroll->scrollToTop();
        m_scroll->disableTouches();
        return;
    }
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    const float height = std::max(m_area->height(), static_cast<float>(m_friends.size()) * ShareCell::kHeight);
    m_container->setSize({m_area->width(), height});
    const std::int64_t now = engine::Clock::unixSeconds();
    for (std::size_t j = 0; j < m_friends.size(); ++j) {
        const stVornUserData& user = *m_friends[j];
        const auto row = engine::make<ShareCell>([this, j](ShareCell&) { onCellClicked(static_cast<int>(j)); });
        row->reset(user.nickname, user.isGirl());
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), &row->head(), kHeadMask);
        auto& shares = s_aHasShareFriendList;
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
        row->setTag(static_cast<int>(j));
        row->setAnchor({0.5f, 0.5f});
        row->setPosition(
            {std::floor(m_area->width() / 2), height - (static_cast<float>(j) + 0.5f) * ShareCell::kHeight});
        m_container->addChild(row);
        m_rows.push_back(row);
    }
    m_scroll->scrollToTop();
}

void ShareDialog::onCellClicked(int index) {
    if (m_pick && index >= 0 && index < std::ssize(m_friends)) m_pick(m_friends[index]);
    onClickblack();
}

void ShareDialog::onEventDone(Event id, const EventData&) {
    if (id == Event::FriendListArrived) initList();
}
