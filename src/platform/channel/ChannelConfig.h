// The switches that are packaged with a build for its channel.
#pragma once

#include <string_view>

struct ChannelConfig {
    /// A switch that the text does not give keeps its default.
    static ChannelConfig parse(std::string_view xml);

    bool addFriend = true;
    bool share = true;
    bool vorn = true;
    bool msgPay = true;
    bool vornVip = true;
    bool splash = true;
    bool guide = true;
    bool moveMeinv = false;
    bool removeTamrel = false;  ///< Hides what names the developer.
};
