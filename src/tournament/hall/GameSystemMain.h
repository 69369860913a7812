// The tournament hall, scene type 9: the player's header, the sit-and-go and multi-table tabs, and a list of
// tournament cards for the open tab. While it is open it polls the live player counts of that tab every 5 s.
// The layout's "onMttSituaion" and "onActivity" buttons lead nowhere, so the hall binds neither.
#pragma once

#include <map>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "state/tournament/TournamentStore.h"
#include "ui/base/Screen.h"
#include "ui/lists/ListContainer.h"

class GameSystemMain : public Screen {
public:
    /// From the moment the hall enters the stage until it goes.
    static inline GameSystemMain* INSTANCE = nullptr;

    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<GameSystemMain>()); }

    GameSystemMain();
    ~GameSystemMain() override;

    Game_Match_Type tab() const { return m_tab; }
    void onSNG();
    void onMTTJP();
    void createItems();
    /// Asks for the counts of the open tab.
    void matchNums();

    const ListContainer& cards() const { return *m_list; }
    const std::map<int, Game_Mtt_Data>& mtts() const { return m_mtts; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch&) override { return true; }
    void backKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void fillHeader();
    void showSpinner(bool shown);
    /// The picture of the empty MTT list: one, and only while that list is empty.
    void showEmptyPicture(bool shown);
    void takeMttCounts(const Proto::ListView<Proto::stMttCounts>& counts);
    void selectTab(Game_Match_Type tab);

    Game_Match_Type m_tab = Game_Match_Type::Sng;
    engine::Ref<engine::Node> m_spinner;
    engine::Ref<engine::Sprite> m_emptyPicture;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
    engine::Ref<engine::Label> m_gamerName, m_gamerCma, m_gamerDsf, m_title;
    engine::Ref<engine::Sprite> m_gamerAvatar, m_headframe, m_titleSprite, m_vipIcon;
    engine::Ref<engine::Node> m_mttTitle, m_sngTitle;
    bool m_numbersShown = false;
    std::map<int, Game_Mtt_Data> m_mtts;
    std::map<int, Game_Sng_Data> m_sngs;
    bool m_mttRequested = false;
    bool m_sngRequested = false;
};
