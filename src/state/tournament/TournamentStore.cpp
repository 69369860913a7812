/*
 * Answers questions about tournaments from maps keyed by id and from two vectors that are searched
 * by a key field. An entry begins with addMttInfo, receives its table in setMttEnterRoom and goes
 * with removeMttInfo; a filled address is what tells an entry with a waiting table from a mere
 * sign-up. Standings are collected with addMttSortItem and have to go through sortMttList before a
 * rank read from them means anything.
 */
#include "state/tournament/TournamentStore.h"

#include "common/Routes.h"
#include "state/Records.h"
#include "state/player/RoleStore.h"
#include "state/table/TableStore.h"

using Proto::stMatchSortItem;
using Proto::stMttInfo;

namespace {

bool hasTable(const stMttInfo& entry) {
    return !entry.address.empty();
}

}  // namespace

Game_Match_Type TournamentStore::getMatchType() const {
    if (m_hallTab) return *m_hallTab;
    switch (m_table.roomInfo().roomType) {
        case Proto::ServerRoomType::SitAndGo: return Game_Match_Type::Sng;
        case Proto::ServerRoomType::MultiTable: return Game_Match_Type::Mtt;
        default: return Game_Match_Type::None;
    }
}

// The map is ordered, so the fallback is the lowest id: with 3 and 7 loaded, id 5 gives 3. The
// result refers into the map or to the static, and clearTournamentSession ends the former.
const Game_Sng_Data& TournamentStore::getSngData(int id) const {
    static const Game_Sng_Data none;
    if (const Game_Sng_Data* sng = records::at(m_sngDefinitions, id)) return *sng;
    return m_sngDefinitions.empty() ? none : m_sngDefinitions.begin()->second;
}

const Game_Mtt_Data* TournamentStore::getMttData(int id) const {
    return records::at(m_mttDefinitions, id);
}

int TournamentStore::getMttEnrollNum(MatchId id) const {
    return records::orEmpty(records::at(m_enrolled, id));
}

void TournamentStore::addMttInfo(stMttInfo entry) {
    if (entry.matchID == 0) return;
    // Replacing moves the entry within the vector, so a pointer from getMttInfo must not be kept
    // across this call.
    records::erase(m_entries, &stMttInfo::matchID, entry.matchID);
    m_entries.push_back(entry);
}

const stMttInfo* TournamentStore::getMttInfo(MatchId id) const {
    return records::find(m_entries, &stMttInfo::matchID, id);
}

void TournamentStore::removeMttInfo(MatchId id) {
    records::erase(m_entries, &stMttInfo::matchID, id);
    // Runs even when no entry matched the id.
    routes().tournament.removeStartReminder(id);
}

void TournamentStore::setMttBeginTime(MatchId id, std::uint32_t time) {
    if (stMttInfo* entry = records::find(m_entries, &stMttInfo::matchID, id)) entry->beginTime = time;
}

void TournamentStore::setMttEnterRoom(const Proto::stNotiEnterMTTRoomS& notice) {
    stMttInfo* entry = records::find(m_entries, &stMttInfo::matchID, notice.matchID);
    // A notice for a match without an entry is dropped; it never creates one.
    if (!entry) return;
    entry->roomID = notice.roomID;
    entry->matchUniqueID = notice.matchUniqueID;
    entry->playerCount = notice.playerCount;
    entry->address = notice.address;
    entry->port = notice.port;
}

bool TournamentStore::isSignUpMtt() const {
    return std::ranges::any_of(m_entries, hasTable);
}

bool TournamentStore::isMttStart(MatchId id) const {
    const stMttInfo* entry = getMttInfo(id);
    return entry && hasTable(*entry);
}

int TournamentStore::getGoToMttNum(MatchId id) const {
    const stMttInfo* entry = getMttInfo(id);
    return entry ? entry->playerCount : defaultMttPlayerCount;
}

void TournamentStore::addMttSortItem(const stMatchSortItem& item) {
    if (item.charID != 0) records::put(m_standings, &stMatchSortItem::charID, item.charID, item);
}

void TournamentStore::sortMttList() {
    std::ranges::stable_sort(m_standings, std::greater(), [](const stMatchSortItem& item) { return item.chips; });
}

int TournamentStore::getMttSortSelfRank() const {
    const stMatchSortItem* own = records::find(m_standings, &stMatchSortItem::charID, m_roles.role().charID);
    const bool seated = m_table.getPlayer(m_table.getSelfSeat()) != nullptr;
    // The rank is the place in the vector, so index 2 gives 3.
    return own && seated ? static_cast<int>(own - m_standings.data()) + 1 : 1;
}

const Proto::stMatchUserAccount* TournamentStore::getMatchUserAccount(Proto::CharID charId) const {
    return records::at(m_users, charId);
}

// The multi-table definitions and the standings stay; each has its own clear method.
void TournamentStore::clearTournamentSession() {
    m_sngDefinitions.clear();
    clearMttInfo();
    defaultMttPlayerCount = 0;
}
