/*
 * Shows a running match in three tabs that share one list and one scroll view. Choosing a tab
 * takes the same steps each time: selectTab empties the list and switches the heading bars, an add
 * method makes rows from the client state, the view gets the tab's size, and refresh lays
 * everything out. No event rebuilds an open tab, so its rows show the state at the moment it was
 * chosen. The window opens on the standings and removes itself when a sit-and-go's result arrives.
 */
#include "tournament/standings/GameSystemSituation.h"

#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "tournament/standings/GameSystemSituationRows.h"

using namespace engine;

namespace {

constexpr Size kStandingsView{880, 336};
constexpr Size kOtherView{880, 274};
constexpr Size kFirstView{880, 340};

// Null when the client state has no definition for the current match. The prize and blind tabs
// then add no rows, and refresh shows m_empty.
const Game_Mtt_Data* currentMtt() {
    return clientState().getMttData(static_cast<int>(clientState().currentMatchId));
}

/// Null when the player has no seat: then no standing is his own.
const PlayerData* ownSeat() {
    return clientState().getSelfSeat() == 0 ? nullptr : clientState().getSelfPlayer();
}

}  // namespace

GameSystemSituation::GameSystemSituation() {
    loadLayout("gamethirdpafeA");
    m_list = ListContainer::create();
    // The first size lasts only until onRank, at the end of this constructor, sets kStandingsView.
    m_scroll = make<ScrollView>(kFirstView, m_list, ScrollView::Direction::Vertical);
    m_scroll->setAnchor({0, 0});
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    m_container->addChild(m_scroll);
    setKeysEnabled(true);
    // Has to come last: it uses the widgets that bind fetched during loadLayout, as well as m_list
    // and m_scroll.
    onRank();
}

void GameSystemSituation::bind(LayoutBindings& layout) {
    bindFrame(layout, "back");
    layout.member("container", m_container);
    layout.member("empty", m_empty);
    layout.member("rewardBar", m_rewardBar);
    layout.member("situationBar", m_situationBar);
    layout.member("frontBar", m_frontBar);
    layout.member("rankBtn", m_rankBtn);
    layout.member("rewardBtn", m_rewardBtn);
    layout.member("situationBtn", m_situationBtn);
    layout.handler("onRank", [this] { onRank(); });
    layout.handler("onReward", [this] { onReward(); });
    layout.handler("onSituation", [this] { onSituation(); });
    layout.handler("onClose", [this] { onClose(); });
}

bool GameSystemSituation::isSng() const {
    return clientState().getMatchType() == Game_Match_Type::Sng;
}

void GameSystemSituation::selectTab(Button* tab, bool reward, bool sngBlinds, bool mttBlinds) {
    m_rewardBar->setVisible(reward);
    m_situationBar->setVisible(sngBlinds);
    m_frontBar->setVisible(mttBlinds);
    // The open tab's button is disabled, so it cannot be tapped again; the one before it is freed
    // here. On the first call there is none, hence the test.
    if (m_current) m_current->setEnabled(true);
    m_current = tab;
    m_current->setEnabled(false);
    // Rows must be added after this call, or they would be cleared with those of the previous tab.
    m_list->clear();
}

void GameSystemSituation::onRank() {
    selectTab(m_rankBtn, false, false, false);
    isSng() ? addSngStandings() : addMttStandings();
    m_scroll->setSize(kStandingsView);
    refresh();
}

void GameSystemSituation::onReward() {
    selectTab(m_rewardBtn, true, false, false);
    addRewards();
    m_scroll->setSize(kOtherView);
    refresh();
}

void GameSystemSituation::onSituation() {
    selectTab(m_situationBtn, false, isSng(), !isSng());
    addBlinds();
    m_scroll->setSize(kOtherView);
    refresh();
}

// Called after the rows and the view's size are set, so that the empty notice, the layout and the
// scroll position all belong to the new tab.
void GameSystemSituation::refresh() {
    m_empty->setVisible(m_list->m_nodeVec.empty());
    m_list->updateList(1);
    m_scroll->scrollToTop();
}

void GameSystemSituation::addMttStandings() {
    postEvent(Event::MatchStandings);
    const auto& standings = clientState().mttSortList();
    const PlayerData* own = ownSeat();
    // The limit counts entries looked at, not rows made: with 35 entries, two of them without
    // chips among the first 20, the list shows 18 rows.
    const std::size_t shown = std::min(standings.size(), kMostShown);
    for (std::size_t index = 0; index < shown; ++index) {
        const Proto::stMatchSortItem& entry = standings[index];
        // A skipped entry keeps its place, so the ranks shown may have gaps.
        if (entry.chips == 0) continue;
        const Proto::stMatchUserAccount* user = clientState().getMatchUserAccount(entry.charID);
        if (!user) continue;
        // Stays empty when no profile is at hand for another player; the row is still added, with
        // its rank and chips.
        std::string name;
        if (own && own->charID == entry.charID) {
            name = CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->nickname;
        } else if (const stVornUserData* profile =
                       CVornGenerate::sharedVornGenerate()->onRequestUserData(user->account.view())) {
            name = profile->nickname;
        }
        const auto row = make<GameSystemSituationItemRank>();
        row->setProperty(static_cast<int>(index) + 1, entry.chips, name);
        m_list->addNode(row);
    }
}

void GameSystemSituation::addSngStandings() {
    std::vector<const PlayerData*> players;
    for (const PlayerData& player : clientState().getPlayerList()) players.push_back(&player);
    // Sorts pointers, so the player list keeps its own order. Equal chips stay in list order: 500,
    // 900 and 500 become 900, the first 500, the second 500, with ranks 1, 2 and 3.
    std::ranges::stable_sort(players, std::greater(), [](const PlayerData* player) { return player->chips; });
    for (std::size_t index = 0; index < players.size(); ++index) {
        const auto row = make<GameSystemSituationItemRank>();
        row->setProperty(static_cast<int>(index) + 1, static_cast<std::uint32_t>(players[index]->chips),
                         players[index]->nickName);
        m_list->addNode(row);
    }
}

void GameSystemSituation::addRewards() {
    const std::vector<Game_Data_Reward>* rewards = nullptr;
    if (isSng()) {
        rewards = &clientState().getSngData(clientState().getSngInfo().sngID).vecRewards;
    } else if (const Game_Mtt_Data* mtt = currentMtt()) {
        rewards = &mtt->vecRewards;
    }
    if (!rewards) return;
    for (const Game_Data_Reward& reward : *rewards) {
        // A multi-table definition may hold rows with a rank of 0 or less, which are left out
        // here; a sit-and-go lists each of its rows.
        if (!isSng() && reward.nRank <= 0) continue;
        const auto row = make<GameSystemSituationItemReward>();
        if (reward.vecItems.empty()) {
            row->setProperty(reward.nRank, std::nullopt, 0, reward.nMasterExp);
        } else {
            const auto& first = reward.vecItems.front();
            row->setProperty(reward.nRank, first.nId, first.nCount, reward.nMasterExp);
        }
        m_list->addNode(row);
    }
}

void GameSystemSituation::addBlinds() {
    if (isSng()) {
        const Game_Sng_Data& sng = clientState().getSngData(clientState().getSngInfo().sngID);
        int level = 1;
        for (const Game_Data_IncBlind& blind : sng.vecIncBlinds) {
            const auto row = make<GameSystemSituationItemIncBlind>(false);
            row->setProperty(level++, blind.nSmallBlind, sng.nInterval, 0, false, false);
            m_list->addNode(row);
        }
        return;
    }
    const Game_Mtt_Data* mtt = currentMtt();
    if (!mtt) return;
    int level = 1;
    for (const Game_Data_IncBlind& blind : mtt->vecIncBlinds) {
        const auto row = make<GameSystemSituationItemIncBlind>(true);
        // Both bounds are compared with the small blind, not with the level's number: a bound of
        // 400 marks the level whose small blind is 400. A bound that equals no level's small blind
        // marks none, and equal bounds set both flags on the same row.
        row->setProperty(level++, blind.nSmallBlind, mtt->nInterval, blind.nPreBlind,
                         blind.nSmallBlind == mtt->buyIn.nAddonHiBound, blind.nSmallBlind == mtt->buyIn.nBuyInHiBound);
        m_list->addNode(row);
    }
}

void GameSystemSituation::onEventDone(Event id, const EventData&) {
    if (id == Event::SngResult) removeFromParent();
}
