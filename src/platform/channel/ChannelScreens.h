// The screens that only some channels' builds lead to. The buttons that open them ask this table, and so does whatever
// must know in which builds a player can come to a screen.
#pragma once

#include <span>
#include <string_view>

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

}  // namespace ChannelScreens
