// The tournaments: their definitions, the player's entries, and the standings of the one being played.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "proto/Tournament.h"
#include "state/tournament/MatchDefinitions.h"

class RoleStore;
class TableStore;

enum class Game_Match_Type { Sng = 0, Mtt = 1, None = 2 };

class TournamentStore {
public:
    using MatchId = std::uint32_t;

    TournamentStore(const RoleStore& roles, const TableStore& table) : m_roles(roles), m_table(table) {}

    /// The tab of the tournament hall while that is open, else the kind of the current room.
    Game_Match_Type getMatchType() const;
    /// For the hall, which gives nothing when it closes.
    void setHallMatchType(std::optional<Game_Match_Type> tab) { m_hallTab = tab; }
    /// The kind that a screen has chosen to remember.
    Game_Match_Type getmatchType() const { return m_rememberedType; }
    void setmatchType(Game_Match_Type type) { m_rememberedType = type; }

    const std::map<int, Game_Sng_Data>& sngDefinitions() const { return m_sngDefinitions; }
    void addSngData(int id, const Game_Sng_Data& sng) { m_sngDefinitions[id] = sng; }
    /// For an unknown id the first definition, and without any an empty one.
    const Game_Sng_Data& getSngData(int id) const;
    const Proto::stSngEnrolled& getSngInfo() const { return m_sngInfo; }
    void setSngInfo(const Proto::stSngEnrolled& enrolment) { m_sngInfo = enrolment; }

    const std::map<int, Game_Mtt_Data>& mttDefinitions() const { return m_mttDefinitions; }
    /// The first definition of an id stays.
    void addMttData(int id, const Game_Mtt_Data& mtt) { m_mttDefinitions.emplace(id, mtt); }
    const Game_Mtt_Data* getMttData(int id) const;
    void clearMttData() { m_mttDefinitions.clear(); }
    /// How many have signed up.
    int getMttEnrollNum(MatchId id) const;
    void setMttEnrollNum(MatchId id, int count) { m_enrolled[id] = count; }

    /// The multi-table tournaments that the player has signed up for.
    const std::vector<Proto::stMttInfo>& mttInfos() const { return m_entries; }
    /// Goes to the end, in place of an entry for the same match. Match 0 is no match.
    void addMttInfo(Proto::stMttInfo entry);
    const Proto::stMttInfo* getMttInfo(MatchId id) const;
    /// Also cancels its start reminder.
    void removeMttInfo(MatchId id);
    void clearMttInfo() { m_entries.clear(); }
    void setMttBeginTime(MatchId id, std::uint32_t time);
    void setMttEnterRoom(const Proto::stNotiEnterMTTRoomS& notice);
    bool isSignUpMtt(MatchId id) const { return getMttInfo(id) != nullptr; }
    /// Whether a table is waiting for the player in any tournament, or in that one.
    bool isSignUpMtt() const;
    bool isMttStart(MatchId id) const;
    /// How many players went into the tournament.
    int getGoToMttNum(MatchId id) const;

    const std::vector<Proto::stMatchSortItem>& mttSortList() const { return m_standings; }
    void addMttSortItem(const Proto::stMatchSortItem& item);
    /// Most chips first; equal stacks keep their order.
    void sortMttList();
    /// From 1; also 1 when the player is not listed or not seated.
    int getMttSortSelfRank() const;
    void clearMttSortVec() { m_standings.clear(); }
    /// The first record of a player stays.
    void addMatchUserAccount(const Proto::stMatchUserAccount& user) { m_users.emplace(+user.charID, user); }
    const Proto::stMatchUserAccount* getMatchUserAccount(Proto::CharID charId) const;

    /// The two ids of the multi-table tournament whose table the player has entered.
    MatchId currentMatchId = 0;
    std::uint32_t currentMatchUniqueId = 0;
    /// The sit-and-go that the role data placed the player in; 0 for none.
    std::uint32_t loginSngId = 0;
    /// What getGoToMttNum gives for a tournament without an entry.
    int defaultMttPlayerCount = 0;
    /// The player's sit-and-go is over and its room has been left.
    bool matchRoomLeft = false;
    /// The server offers an add-on.
    bool addOnOffered = false;
    /// No add-on has been asked for in this hand.
    bool mayRequestAddOn = false;

protected:
    void clearTournamentSession();

private:
    const RoleStore& m_roles;
    const TableStore& m_table;
    std::optional<Game_Match_Type> m_hallTab;
    Game_Match_Type m_rememberedType = Game_Match_Type::Sng;
    std::map<int, Game_Sng_Data> m_sngDefinitions;
    Proto::stSngEnrolled m_sngInfo;
    std::map<int, Game_Mtt_Data> m_mttDefinitions;
    std::map<MatchId, int> m_enrolled;
    std::vector<Proto::stMttInfo> m_entries;
    std::vector<Proto::stMatchSortItem> m_standings;
    std::map<Proto::CharID, Proto::stMatchUserAccount> m_users;
};
