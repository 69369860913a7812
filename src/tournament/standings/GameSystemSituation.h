// The standings window of a match in play, opened from the table's rank badge: who holds how many chips, the prizes
// by place, and the blind levels with those at which rebuys and add-ons end. A tab is built when it is chosen.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class GameSystemSituation : public Popup {
public:
    /// The most players that the standings list.
    static constexpr std::size_t kMostShown = 20;

    static engine::Ref<GameSystemSituation> create() { return engine::make<GameSystemSituation>(); }

    GameSystemSituation();

    void onRank();
    void onReward();
    void onSituation();
    void onClose() { close(); }
    /// Lays the rows out again and shows the top of the list.
    void refresh();
    const ListContainer& list() const { return *m_list; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void selectTab(engine::Button* tab, bool reward, bool sngBlinds, bool mttBlinds);
    void addMttStandings();
    void addSngStandings();
    void addRewards();
    void addBlinds();
    bool isSng() const;

    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
    engine::Ref<engine::Node> m_container, m_empty, m_rewardBar, m_situationBar, m_frontBar;
    engine::Ref<engine::Button> m_rankBtn, m_rewardBtn, m_situationBtn;
    engine::Button* m_current = nullptr;
};
