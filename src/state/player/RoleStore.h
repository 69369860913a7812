// The own role, what the server allows it today, and the roles of other players that have been asked for.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "proto/Role.h"
#include "state/rooms/enumGameRoomType.h"

class RoleStore {
public:
    /// All zero until the role data arrive.
    Proto::stRoleMainData& role() { return m_role; }
    const Proto::stRoleMainData& role() const { return m_role; }
    /// The server counts levels from 0, the store from 1. A key of 0 leaves getSessionKey() as it is.
    void setMainUserData(const Proto::stRoleMainData& role, std::uint32_t sessionKey);
    /// What the room server wants to see from a visitor.
    std::uint32_t getSessionKey() const { return m_sessionKey; }
    /// The time of the role data plus what has passed since, in seconds.
    std::int64_t getServerTime() const;

    /// The highest room type that suits the own chips.
    enumGameRoomType getMaxRoomType() const;

    /// Null unless the role is cached. The cache is emptied with every change of table.
    Proto::stRoleMainData* GetOtherRoleData(Proto::CharID charId);
    Proto::stRoleMainData* GetOtherRoleData(std::string_view account);
    Proto::stRoleMainData* PushOtherRoleData(const Proto::stRoleMainData& role);
    /// Each asks a server for the role and gives what is cached meanwhile. A player already asked for is not asked
    /// again until his answer has come, or kAnswerWaitSeconds have passed without one: screens that redraw often
    /// ask on every redraw.
    Proto::stRoleMainData* OnRequestOtherRoleData(Proto::CharID charId);
    Proto::stRoleMainData* OnRequestOtherRoleData(std::string_view account, Proto::CharID charId = 0);

    /// The key that came with the role data of the login, even when that is 0.
    std::uint32_t loginSessionKey = 0;
    /// Past this a question that got no answer counts as lost, and the player may be asked for again.
    static constexpr double kAnswerWaitSeconds = 10;
    /// With fewer chips than this the player may ask for relief.
    std::int32_t brokeLine = 0;
    int reliefLeft = 0;
    int giftsLeft = 0;
    int friendRequestsLeft = 0;

protected:
    void clearOtherRoles() {
        m_otherRoles.clear();
        m_askedIds.clear();
        m_askedAccounts.clear();
    }

private:
    Proto::stRoleMainData m_role;
    std::uint32_t m_sessionKey = 0;
    std::int64_t m_roleArrivalTime = 0;
    std::deque<Proto::stRoleMainData> m_otherRoles;
    // When each player whose answer is awaited was asked for, by character id or by account.
    std::map<Proto::CharID, double> m_askedIds;
    std::map<std::string, double, std::less<>> m_askedAccounts;
};
