// Gifts received, when other players were last approached, and whether the notices have been seen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/Social.h"

class SocialStore {
public:
    /// When a platform id was last invited, in wall-clock seconds; 0 for never.
    std::int64_t getFrdNodeTime(const std::string& id) { return m_invitationTimes[id]; }
    void setFrdTimeNode(const std::string& id, std::int64_t time) { m_invitationTimes[id] = time; }
    /// The same for friend requests.
    std::int64_t getNrbyNodeTime(const std::string& id) { return m_friendRequestTimes[id]; }
    void setNrbyTimeNode(const std::string& id, std::int64_t time) { m_friendRequestTimes[id] = time; }

    /// Whether the announcement board has been shown since the last notices arrived.
    bool getnoticeShow() const { return m_noticesShown; }
    void setnoticeShow(bool shown) { m_noticesShown = shown; }

    std::vector<Proto::givenInfoEx> receivedGifts;
    std::uint32_t newGiftCount = 0;

private:
    std::map<std::string, std::int64_t> m_invitationTimes;
    std::map<std::string, std::int64_t> m_friendRequestTimes;
    bool m_noticesShown = false;
};
