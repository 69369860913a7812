// Tasks and activities, and the offers that wait until a screen can show them.
#pragma once

#include "proto/Props.h"
#include "proto/Rewards.h"

namespace handlers {

void onTaskHandle(const Proto::ListView<Proto::stNoticeQuest>& tasks);
void OnPopGuide(const Proto::stPopGuide& offer);
void onSignEvery(const Proto::ListView<Proto::stSignEvery>& signIn);
void OnJueriHandle(const Proto::stDiamondAwardS& awards);
void onGetLogonsInfoS(const Proto::stGetLogonsInfoS& days);
void onGetPlayRoundSInfoS(const Proto::stGetPlayRoundSInfoS& hands);

}  // namespace handlers
