/*
 * Shows the winners of the card-party items as a table with sections that fold. Title rows and
 * winner rows share one running index: refreshData counts the rows and notes where each title
 * stands, and the table then asks cellCount, cellSize and cellAt, which work from those numbers. A
 * tap on a title travels through its callback to setSelect, which changes the section's flag and
 * has everything counted again. Winner rows get their user data at once if it is known, otherwise
 * through a later event.
 */
#include "activity/winners/GameActivityRewardList.h"

#include <fmt/format.h>

#include "activity/tasks/CTaskLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/Records.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr std::string_view kTitles[] = {"拿 皇家同花顺 X1", "拿 同花顺 X1", "拿 四条 X2", "拿 葫芦 X6", "拿 四条 X3"};
constexpr Size kTitleCell{950, 50};
constexpr Size kWinnerCell{950, 95};
constexpr float kNameWidth = 165;
constexpr int kPictureRanks = 3;
constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";

/// The part of a title between its first blank and its "X".
std::string shortTitle(std::string_view title) {
    // "拿 葫芦 X6" becomes "葫芦 ", with the blank before the X kept. A title without a blank is taken
    // from its start, and one without an X runs to its end.
    const auto blank = title.find(' ');
    std::string_view rest = blank == std::string_view::npos ? title : title.substr(blank + 1);
    if (const auto times = rest.find('X'); times != std::string_view::npos) rest = rest.substr(0, times);
    return std::string(rest);
}

}  // namespace

GameActivityRewardTtile::GameActivityRewardTtile() {
    loadLayout("gameActivityRewardTitle");
}

void GameActivityRewardTtile::bind(LayoutBindings& layout) {
    layout.member("rewardText", m_text);
    layout.member("arrow", m_arrow);
    layout.handler("onClick", [this] { onClick(); });
}

void GameActivityRewardTtile::set(int section, std::string_view title, bool expanded,
                                  std::function<void(int, bool)> select) {
    m_section = section;
    m_expanded = expanded;
    m_select = std::move(select);
    m_text->setText(title);
    // A negative vertical scale turns the arrow upside down for an open section.
    m_arrow->setScale(1, expanded ? -1 : 1);
}

void GameActivityRewardTtile::onClick() {
    if (!m_select) return;
    // The list is counted again from this row's tag; the title itself may be reused for another row meanwhile.
    const auto select = m_select;
    // The call can reload the table, which may run set on this very cell and replace m_select; the
    // local copy keeps the running function alive.
    select(tag(), !m_expanded);
}

GameActivityRewardGamer::GameActivityRewardGamer() {
    loadLayout("gameActivityRewardGamer");
}

void GameActivityRewardGamer::bind(LayoutBindings& layout) {
    layout.member("m_icon", m_icon);
    layout.member("userHead", m_userHead);
    layout.member("rankSprite", m_rankSprite);
    layout.member("rankTTF", m_rank);
    layout.member("Name", m_name);
    layout.member("rewardText", m_rewardText);
}

void GameActivityRewardGamer::set(std::string_view id, int index, std::string_view sectionText) {
    m_id = id;
    // The previous user must go: onEventDone ignores a row that already has one, so a reused row
    // would never receive its new user.
    m_user.reset();
    // A row reused after showing nothing shows its parts again.
    for (Node* part : {static_cast<Node*>(m_icon.get()), static_cast<Node*>(m_userHead.get()),
                       static_cast<Node*>(m_rewardText.get())})
        part->setVisible(true);
    m_name->setText("");
    m_icon->setPicture("Images/commons/mySelfheadmagesmall.png");
    m_userHead->setPicture("DZ_touxiangkuang_boy.png");
    // Index 0 is rank 1. Ranks 1 to 3 show a picture such as general4_num1.png, and from index 3
    // on the number is written as text.
    const int rank = index + 1;
    const bool pictured = rank <= kPictureRanks;
    m_rankSprite->setVisible(pictured);
    m_rank->setVisible(!pictured);
    if (pictured) {
        m_rankSprite->setPicture(fmt::format("{}{}{}", "general4_num", rank, ".png"));
    } else {
        m_rank->setText(fmt::format("{}", rank));
    }
    m_rewardText->setText(sectionText);
    log::info("rewardText:{}", sectionText);
    // A user not yet known is asked for, and comes as Event::UserDataArrived.
    if (const stVornUserData* user = CVornGenerate::sharedVornGenerate()->onRequestUserData(m_id)) {
        // The row keeps its own copy of the user, so refresh needs no further lookup.
        m_user = *user;
        if (user->isGirl()) m_userHead->setPicture("DZ_touxiangkuang_gril.png");
        refresh();
    }
}

void GameActivityRewardGamer::refresh() {
    if (!m_user) return;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_user->getHeadImageUrl(), m_icon, kHeadMask);
    Utilities::onCutShowText(m_user->nickname, m_name, kNameWidth);
}

// The name is not hidden here; it is blank only because set has emptied it, so set has to run
// first.
void GameActivityRewardGamer::setNull() {
    m_icon->setVisible(false);
    m_userHead->setVisible(false);
    m_rankSprite->setVisible(false);
    m_rank->setVisible(false);
    m_rewardText->setVisible(false);
}

void GameActivityRewardGamer::onEventDone(Event id, const EventData&) {
    // The event's data is not read: each row that still lacks its user looks up its own id, and
    // blank rows have none to look up.
    if (id != Event::UserDataArrived || m_user || m_id.empty()) return;
    if (const stVornUserData* user = CVornGenerate::sharedVornGenerate()->GetVornUserData(m_id)) {
        m_user = *user;
        if (user->isGirl()) m_userHead->setPicture("DZ_touxiangkuang_gril.png");
        refresh();
    }
}

void GameActivityRewardList::open(Node* parent) {
    if (!parent) {
        // Without a parent the list goes onto the task centre if one is on the running scene,
        // otherwise onto the scene itself.
        for (const auto& child : runningScene()->children()) {
            if (dynamic_cast<CTaskLayer*>(child.get())) parent = child.get();
        }
    }
    if (!parent) parent = runningScene();
    // The tag allows one list per parent, and CTaskLayer looks for the same tag before it closes.
    if (parent->childByTag(kTag)) return;
    parent->addChild(make<GameActivityRewardList>(), 0, kTag);
}

GameActivityRewardList::GameActivityRewardList() {
    sInstance = this;
    loadLayout("gameActivityRewardGamer2");
    // The table takes its size from the container, which is bound while the layout loads, so the
    // layout comes first.
    m_table = make<TableView>(static_cast<Source*>(this), m_listContainer->size());
    m_table->setAnchor({0, 0});
    m_listContainer->addChild(m_table);
    enableTouches();
    setKeysEnabled(true);
    for (std::size_t i = 0; i < m_titles.size(); ++i) m_titles[i] = kTitles[i];
    // Sections follow the first five card-party items by position; each keeps its item's id.
    const auto& items = DataManager::sharedDataManager()->getGameCardPartyActivity();
    // With fewer than five items the remaining sections keep no id, and winnersOf then returns an
    // empty list for them.
    for (std::size_t i = 0; i < m_itemIds.size() && i < items.size(); ++i) m_itemIds[i] = items[i].id;
}

GameActivityRewardList::~GameActivityRewardList() {
    if (sInstance == this) sInstance = nullptr;
}

void GameActivityRewardList::bind(LayoutBindings& layout) {
    layout.member("listContainer", m_listContainer);
    layout.handler("onClose", [this] { removeFromParent(); });
}

void GameActivityRewardList::entered() {
    Screen::entered();
    SetTouchActive(false, true);
    refreshData(0);
}

void GameActivityRewardList::exited() {
    removeTouchActive();
    // The pointer is cleared only if it still names this list, so one that opened later isn't
    // forgotten when an older one leaves.
    if (sInstance == this) sInstance = nullptr;
    Screen::exited();
}

std::vector<std::string> GameActivityRewardList::winnersOf(int section) const {
    const auto& id = m_itemIds[static_cast<std::size_t>(section)];
    if (!id) return {};
    // The item is searched by id on each call, so a store that has been reordered or refilled
    // still gives the right winners, and an item that is gone gives none.
    const GameActivityProperty* item =
        records::find(DataManager::sharedDataManager()->getGameCardPartyActivity(), &GameActivityProperty::id, *id);
    return item ? item->winners : std::vector<std::string>{};
}

void GameActivityRewardList::refreshData(int section) {
    // Each section has a title row, open or not. With only section 1 open and three winners in it,
    // the titles stand at rows 0, 1, 5, 6 and 7, and there are 8 rows in all.
    m_rows = kSections;
    int row = 0;
    for (int i = 0; i < kSections; ++i) {
        m_titleRows[static_cast<std::size_t>(i)] = row;
        if (m_expanded[static_cast<std::size_t>(i)]) {
            const int winners = static_cast<int>(winnersOf(i).size());
            m_rows += winners;
            row += winners;
        }
        ++row;
    }
    // The reload asks for counts and sizes, so it must follow the loop above.
    m_table->reload();
    m_table->scrollToIndex(titleRow(section));
}

void GameActivityRewardList::setSelect(int row, bool expanded) {
    for (int i = 0; i < kSections; ++i) {
        if (titleRow(i) != row) continue;
        // Only the tapped section changes, so several can be open at once. A row that holds no
        // title changes nothing.
        m_expanded[static_cast<std::size_t>(i)] = expanded;
        return refreshData(i);
    }
}

int GameActivityRewardList::cellCount(TableView&) {
    return m_rows;
}

Size GameActivityRewardList::cellSize(TableView&, int index) {
    for (int i = 0; i < kSections; ++i) {
        if (titleRow(i) == index) return kTitleCell;
    }
    return kWinnerCell;
}

Ref<Node> GameActivityRewardList::cellAt(TableView& table, int index) {
    int section = 0;
    for (int i = 0; i < kSections; ++i) {
        // Title rows ascend, so the last match is the section that owns the row. With titles at 0,
        // 1, 5, 6 and 7, row 3 belongs to section 1 and its position is 3 - 1 - 1 = 1, the second
        // winner.
        if (titleRow(i) <= index) section = i;
    }
    const std::string& title = m_titles[static_cast<std::size_t>(section)];
    if (titleRow(section) == index) {
        auto cell = table.reusableCell<GameActivityRewardTtile>();
        // The tag carries the row number that the title's onClick hands back to setSelect.
        cell->setTag(index);
        const std::string text = shortTitle(title);
        log::info("IDX:{} temStr:{}", section, text);
        cell->set(section, text, m_expanded[static_cast<std::size_t>(section)], [this, section](int row, bool expand) {
            // A section without winners does not open.
            if (expand && winnersOf(section).empty()) return;
            setSelect(row, expand);
        });
        return cell;
    }
    const int position = index - titleRow(section) - 1;
    const auto winners = winnersOf(section);
    auto cell = table.reusableCell<GameActivityRewardGamer>();
    cell->setTag(index);
    // The store may have lost winners since the rows were counted: such a row shows nothing.
    if (position >= 0 && position < static_cast<int>(winners.size())) {
        cell->set(winners[static_cast<std::size_t>(position)], position, title);
    } else {
        // The empty id also clears what a reused cell held, and makes it ignore users that arrive
        // later.
        cell->set("", position, "");
        cell->setNull();
    }
    return cell;
}
