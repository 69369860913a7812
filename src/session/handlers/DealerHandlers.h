// The dealers, their gifts and their rankings.
#pragma once

#include "proto/Dealer.h"

namespace handlers {

void onRespstGetDealerRS(const Proto::ListView<Proto::stDealerList>& dealers);
void onHeguangRanklistS(const Proto::ListView<Proto::stDealerRank>& ranking);
void onSyncHgCfgListS(const Proto::ListView<Proto::stDealerConfig>& config);

}  // namespace handlers
