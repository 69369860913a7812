// The screens that only some channels' builds lead to. The buttons that open them ask this table, and so does whatever
// must know in which builds a player can come to a screen.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "platform/channel/ChannelType.h"

namespace ChannelScreens {

struct Screen {
    std::string_view name;  ///< Its class.
    std::span<const ChannelType> channels;
};

inline constexpr ChannelType kPhoneAccounts[] = {ChannelType_Kw};
inline constexpr ChannelType kNoChannel[] = {ChannelType_None};

inline constexpr Screen kScreens[] = {
    // The profile of a player of the main menu's big winners, which only phone accounts list in place of friends.
    {"WinRankLayer", kPhoneAccounts},
    // The picture of an activity page, taken by the centre's share button.
    {"CActivityShareDlg", kNoChannel},
};

/// Whether a build of that channel leads to the screen: one that the table does not name is in every build.
constexpr bool leadsTo(ChannelType channel, std::string_view screen) {
    for (const Screen& only : kScreens) {
        if (only.name != screen) continue;
        for (const ChannelType shown : only.channels) {
            if (shown == channel) return true;
        }
        return false;
    }
    return true;
}

/// The channels that the table names, once each and in its order, but for none: a build of each leads to some screen
/// that the builds of other channels do not, and no build is of no channel.
inline std::vector<ChannelType> channelsNamed() {
    std::vector<ChannelType> channels;
    for (const Screen& only : kScreens) {
        for (const ChannelType channel : only.channels) {
            if (channel != ChannelType_None && std::ranges::find(channels, channel) == channels.end())
                channels.push_back(channel);
        }
    }
    return channels;
}

}  // namespace ChannelScreens
