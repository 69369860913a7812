// The bag, exchanged items and the dragon balls.
#pragma once

#include "proto/Props.h"

namespace handlers {

void onPropInfo(const Proto::ListView<Proto::stBagList>& bag);
void onUpdateProp(const Proto::ListView<Proto::stBagUpdate>& update);
void onDelProp(const Proto::stPropRemoved& removal);
void onExchangeItemInfo(const Proto::stExchangeItems& items);
void onRespGetBallInfoRS(const Proto::stOwnBalls& own);
void onRespgetBallPlayerRS(const Proto::stBallPlayers& standings);
void onRespgetBallHead(const Proto::stBallHeads& heads);

}  // namespace handlers
