// The profiles of guests, the players who came in through a channel, as the channel's script tells them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ChannelManager;
struct stVornUserBaseData;

/// The profile of a guest, as the channel knows it.
struct stChannelInfo {
    int platform = 0;  ///< The channel's number.
    std::string vornid;
    std::string nickname;
    std::string headImg;
    int sex = 0;
    int age = 0;
};

class ChannelGuests {
public:
    explicit ChannelGuests(const ChannelManager& channel) : m_channel(channel) {}

    /// Null while the profile is unknown; it is asked for then.
    const stChannelInfo* getInfo(std::string_view id);
    void requestChannelInfo(std::string_view id);
    void handleChannelInfo(std::string_view answer);
    /// Fills the user in from the channel's profile. False when that has to wait for the answer, which then goes to
    /// the user of the same id, if the platform still has one.
    bool resetVornUserData(stVornUserBaseData& user);
    void removeInfo(std::string_view id);
    /// Forgets the users that are waiting.
    void clear() { m_pendingIds.clear(); }

private:
    void copyToVornData(stVornUserBaseData& user, const stChannelInfo& info) const;

    const ChannelManager& m_channel;
    std::map<std::string, stChannelInfo, std::less<>> m_infos;
    std::vector<std::string> m_pendingIds;
};
