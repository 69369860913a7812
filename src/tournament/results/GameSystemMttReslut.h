// The past runs of a multi-table tournament: each run's finishing places under a header with its date, the players'
// heads and their prizes. Answers are kept for the whole process, each under its own match.
#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"
#include "state/tournament/MatchDefinitions.h"
#include "tournament/results/MttRewardInfo.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class Waitting;

class GameSystemMttReslut : public Popup {
public:
    /// The service is asked again for any match once this long has passed since it was last asked.
    static constexpr std::int64_t kFreshSeconds = 300;

    static engine::Ref<GameSystemMttReslut> create() { return engine::make<GameSystemMttReslut>(); }
    static void show(engine::Node* parent, int matchId);
    /// The answers so far, by match id. A match with no entry has never been answered.
    static std::map<int, std::vector<MttRewardInfo>>& MTTREWARDS();
    /// Forgets the answers and when the service was last asked.
    static void clearCache();

    GameSystemMttReslut();

    /// Shows the cached rows of the match or asks for them.
    void setProperty(const Game_Mtt_Data& mtt);
    /// Shows these rows in order, one a frame.
    void refresh(std::vector<MttRewardInfo> rows);

    void onEventDone(Event id, const EventData& data) override;
    int matchId() const { return m_mtt.nId; }
    /// The headers and rows shown, top first.
    const ListContainer& list() const { return *m_list; }

private:
    void bind(LayoutBindings& layout) override;
    void request();
    void onAnswer(std::string_view body);
    void addNextRow();
    void addHeader(const std::string& beginTime);

    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Node> m_tip;
    engine::Ref<Waitting> m_spinner;
    Game_Mtt_Data m_mtt;
    std::string m_lastHeader;
    std::vector<MttRewardInfo> m_rows;
    /// Between asking for this match and its answer.
    bool m_waiting = false;
};
