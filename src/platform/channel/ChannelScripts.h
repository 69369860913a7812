// Where the channel's web scripts are: the selected row of each server table, with the domain filled in.
#pragma once

#include <string>

#include "platform/channel/ChannelType.h"

/// The URL is empty when the channel has no such script or the selected row is outside its table.
struct stChannelServerInfo {
    int svrid = 0;
    std::string url;
};

namespace ChannelScripts {

enum class GameScript { ChangeInfo, RankList };

stChannelServerInfo getServerInfo(ChannelType channel);
stChannelServerInfo getCheckSessionServerInfo(ChannelType channel);
stChannelServerInfo getOrderServerInfo(ChannelType channel);
stChannelServerInfo getBandPhoneServerInfo(ChannelType channel);
stChannelServerInfo getKZOServerInfo();
stChannelServerInfo getGamePhp(GameScript script);

}  // namespace ChannelScripts
