/*
 * Fills one horizontal strip from one of two sources, chosen by the channel. Friends and nearby
 * players come from the platform's lists and are drawn anew on each refresh. Winners come from a
 * web script: the first refresh sends the request, the answer reaches splitWinRankData(), and the
 * parsed list is kept for later refreshes. Both paths end in addCell(), and bind() has to run
 * before either since it creates the strip.
 */
#include "account/menu/HeadList.h"

#include "account/menu/Heads.h"
#include "common/Routes.h"
#include "common/config/ServerUrls.h"
#include "engine/core/Numbers.h"
#include "engine/io/JsonValue.h"
#include "engine/nodes/Label.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/ChannelScreens.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "ui/widgets/HeadCell.h"

using namespace engine;

namespace {

constexpr Size kCellSize{96, 96};
constexpr float kCellScale = 0.8f;
constexpr float kMargin = 35;
constexpr float kCellsInWideStrip = 6;
constexpr float kCellsInNarrowStrip = 2.5f;
constexpr int kMaxSuggestions = 3;

ChannelType channelType() {
    return ChannelManager::getIntance()->getType();
}

/// The big winners take the place of the friends where their profiles can be opened.
bool listsWinners() {
    return ChannelScreens::leadsTo(channelType(), "WinRankLayer");
}

}  // namespace

void HeadList::bind(LayoutBindings& layout) {
    Ref<Node> holder;
    Ref<Node> addFriend;
    layout.member("friendListBg", holder);
    layout.member("addFreindBtn", addFriend);
    layout.member("noHeads", m_emptyText);
    addFriend->setVisible(channelType() == ChannelType_None);

    const bool narrow = channelType() == ChannelType_None || channelType() == ChannelType_Kw;
    // The narrow strip is 2.5 times 96, or 240 wide, and the wide one 576. The half cell lets the
    // player see that the strip scrolls on.
    const float cells = narrow ? kCellsInNarrowStrip : kCellsInWideStrip;
    m_strip = CallBackScrollView::create({cells * kCellSize.width, kCellSize.height});
    m_strip->setName("headList");
    m_strip->setDirection(ScrollView::Direction::Horizontal);
    m_strip->setAnchor({0, 0.5f});
    // The narrow strip begins to the right of the button for adding friends. Its width is left
    // free for ChannelType_Kw too, where the button is hidden.
    m_strip->setPosition({kMargin + (narrow ? addFriend->width() : 0), holder->height() / 2});
    holder->addChild(m_strip);
    // The holder ends where the strip ends: with the wide strip at 35 it becomes 611 wide.
    holder->setSize({m_strip->box().x + m_strip->width(), holder->height()});
    m_emptyText->setPosition(m_strip->box().center());

    if (!listsWinners()) return;
    Ref<Label> caption;
    layout.member("headListCaption", caption);
    caption->setText("赢\n家");
}

void HeadList::freshFreindHeadList() {
    if (listsWinners()) return freshWinRankHeadList(true);
    clear();
    const CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    for (const stVornUserData* user : platform->GetVornFriendListData()) {
        if (!user) break;
        // The player and friends who have not installed the game get no head.
        if (platform->IsMySelf(user->id) || !user->IsInstallGame()) continue;
        clientState().OnRequestOtherRoleData(user->id);
        addUser(*user, false);
    }
    suggestFriendList();
}

void HeadList::suggestFriendList() {
    const CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    int suggested = 0;
    for (const stVornUserData* user : platform->GetVornNearbyListData()) {
        // Skipped entries do not use up a place: with the player, a friend and then four strangers
        // in the list, the first three strangers are added.
        if (!user || platform->IsMySelf(user->id) || platform->IsMyFriend(user->id)) continue;
        clientState().OnRequestOtherRoleData(user->id);
        if (++suggested <= kMaxSuggestions) addUser(*user, true);
    }
}

void HeadList::freshWinRankHeadList(bool request) {
    // Asks the script while there are no winners yet and leaves the strip as it is until the
    // answer comes. The answer's own refresh passes false, so an empty list cannot set off another
    // request.
    if (m_winners.empty() && request) {
        return CHttpHandle::shareHttpHandle()->sendGetData(getConfigUrl() + "vorn_sync_dqr_user_list.php",
                                                           HttpTag::kWinRank);
    }
    clear();
    for (const WinRank& winner : m_winners) {
        const auto head = make<Sprite>();
        showPackagedHead(*head, std::to_string(winner.headId));
        const auto cell = HeadCell::create();
        cell->reset(head, false, false, false);
        // The click keeps a copy of the id, since m_winners may be replaced while the cell is on
        // show.
        addCell(cell, [charId = winner.charId] {
            if (!charId.empty()) routes().account.openWinnerProfile(leadingNumber<int>(charId).value_or(0));
        });
    }
}

int HeadList::winnerHead(std::uint32_t charId) const {
    int head = 0;
    for (const WinRank& winner : m_winners) {
        // Compares as numbers. An id that does not begin with a number matches nobody, and with
        // duplicates the last entry counts.
        if (leadingNumber<std::uint32_t>(winner.charId) == charId) head = winner.headId;
    }
    return head;
}

void HeadList::splitWinRankData(std::string_view answer) {
    constexpr std::size_t kJsonStart = 2;
    // The first character is the result and the second is skipped unread, so the array starts at
    // index 2. Any other result leaves the strip and the known winners alone.
    if (answer.size() <= kJsonStart || answer.front() != '0') return;
    const auto entries = JsonValue::parse(answer.substr(kJsonStart)).value_or(JsonValue()).items();
    // The old winners go once there are entries to replace them.
    if (!entries.empty()) m_winners.clear();
    for (const JsonValue& entry : entries) {
        if (entry.keys().empty()) break;
        m_winners.push_back({entry["charid"].text(), leadingNumber<int>(entry["faceid"].text()).value_or(0)});
    }
    if (!m_winners.empty()) freshWinRankHeadList(false);
}

void HeadList::clear() {
    m_strip->clearList();
    // Shown for the empty strip; the first addCell() hides it again.
    m_emptyText->setVisible(true);
}

void HeadList::addUser(const stVornUserData& user, bool nearby) {
    const auto head = make<Sprite>();
    const auto cell = HeadCell::create();
    cell->reset(head, nearby, user.isGirl(), user.isVornVipUser());
    addCell(cell, [id = user.id] { routes().account.openProfile(id); });
    showPlatformHead(*head, user);
}

void HeadList::addCell(Ref<Node> cell, std::function<void()> onPressed) {
    m_emptyText->setVisible(false);
    m_strip->addClickCell(cell, kNoTag, kCellSize, [onPressed = std::move(onPressed)](MenuItem&) { onPressed(); });
    // Anchored in its middle, the cell shrinks to 0.8 evenly around the point (48, 48).
    cell->setAnchor({0.5f, 0.5f});
    cell->setPosition(kCellSize.center());
    cell->setScale(kCellScale);
}
