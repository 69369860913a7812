/*
 * Holds the player's own role and a cache of other players' roles. OnRequestOtherRoleData returns
 * at once what the cache has, or null, and sends a question unless one is still pending.
 * PushOtherRoleData stores a role and clears the notes of pending questions, so that the player
 * can be asked about again.
 */
#include "state/player/RoleStore.h"

#include "engine/core/Clock.h"
#include "net/ServerLinks.h"
#include "state/Records.h"

using Proto::stRoleMainData;

namespace {
constexpr Proto::Chips kMostJuniorChips = 80'000;
constexpr Proto::Chips kMostMiddleChips = 800'000;

/// False while an earlier question for the key still awaits its answer; otherwise notes that it is asked now.
template <typename Asked, typename Key>
bool startAsking(Asked& asked, const Key& key) {
    const double now = engine::Clock::steadySeconds();
    const auto found = asked.find(key);
    // After the wait a question may be repeated, so a lost answer does not block its key for good.
    if (found != asked.end() && now - found->second < RoleStore::kAnswerWaitSeconds) return false;
    if (found != asked.end()) found->second = now;
    if (found == asked.end()) asked.emplace(Key(key), now);
    return true;
}
}  // namespace

void RoleStore::setMainUserData(const stRoleMainData& role, std::uint32_t sessionKey) {
    m_role = role;
    // The level is kept one higher than it arrives: 4 becomes 5. Passing the stored role back in
    // would raise it again.
    ++m_role.level;
    if (sessionKey != 0) m_sessionKey = sessionKey;
    m_roleArrivalTime = engine::Clock::unixSeconds();
}

std::int64_t RoleStore::getServerTime() const {
    // Adds the time since the role arrived: serverTime 1000 received at local time 5000 gives 1030
    // at 5030. The two clocks need not agree.
    return m_role.serverTime + engine::Clock::unixSeconds() - m_roleArrivalTime;
}

enumGameRoomType RoleStore::getMaxRoomType() const {
    // Chips that do not fit 32 bits, negative ones among them, count as many.
    if (m_role.chips < 0) return enumGameRoomType::Master;
    // Both limits are inclusive: 80,000 is still Junior, 80,001 and 800,000 are Middle, 800,001 is
    // Master.
    if (m_role.chips <= kMostJuniorChips) return enumGameRoomType::Junior;
    return m_role.chips <= kMostMiddleChips ? enumGameRoomType::Middle : enumGameRoomType::Master;
}

stRoleMainData* RoleStore::GetOtherRoleData(Proto::CharID charId) {
    return records::find(m_otherRoles, &stRoleMainData::charID, charId);
}

stRoleMainData* RoleStore::GetOtherRoleData(std::string_view account) {
    return records::find(m_otherRoles, [&](const stRoleMainData& role) { return role.account == account; });
}

stRoleMainData* RoleStore::PushOtherRoleData(const stRoleMainData& role) {
    const Proto::CharID charId = role.charID;  // Packed, so copied before a reference binds to it.
    // The role answers a question by id as well as one by account, so both notes are dropped.
    m_askedIds.erase(charId);
    if (const auto asked = m_askedAccounts.find(role.account.view()); asked != m_askedAccounts.end()) {
        m_askedAccounts.erase(asked);
    }
    return &records::put(m_otherRoles, &stRoleMainData::charID, role.charID, role);
}

stRoleMainData* RoleStore::OnRequestOtherRoleData(Proto::CharID charId) {
    Proto::stFindOtherC request;
    request.charID = charId;
    if (!startAsking(m_askedIds, charId)) return GetOtherRoleData(charId);
    if (isRoomServerConnected()) {
        SendRoomServerData(request);
    } else {
        SendLoginServerData(request);
    }
    return GetOtherRoleData(charId);
}

stRoleMainData* RoleStore::OnRequestOtherRoleData(std::string_view account, Proto::CharID charId) {
    Proto::stFindOtherC request;
    request.charID = charId;
    request.account = account;
    // Only the account is noted, so a second call with another charId within the wait sends
    // nothing.
    if (startAsking(m_askedAccounts, account)) SendLoginServerData(request);
    return GetOtherRoleData(account);
}
