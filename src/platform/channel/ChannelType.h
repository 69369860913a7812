// The distribution channel that a build is made for, which decides how players log in and pay.
#pragma once

/// The web services name further channels by number.
enum ChannelType : int {
    ChannelType_None = 0,
    ChannelType_Current = 9,   ///< Stands for the build's own channel where an avatar is asked for.
    ChannelType_Kw = 10,       ///< The game's own accounts: phone number, password and SMS code.
    ChannelType_Marsk = 11,    ///< A video platform: its SDK's login, a session check, then the web login.
    ChannelType_Partner = 12,  ///< A partner platform: its SDK's login gives the JSON for the web login.
};
