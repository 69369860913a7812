// A hand from the blinds to the river. The server decides; these mirror it and work out the next call and raise.
#pragma once

#include "proto/Hand.h"

namespace handlers {

void OnGameStart(const Proto::stStartGame& start);
void OnNextAction(const Proto::stNextAction& next);
void OnCheck(const Proto::stCheck& check);
void OnGiveUp(const Proto::stFold& fold);
void OnFollow(const Proto::stCall& call);
void OnRaise(const Proto::stRaise& raise);
void OnAllIn(const Proto::stAllIn& allIn);
void OnNotifyPoolChips(const Proto::ListView<Proto::stPoolChips>& pots);
void OnSendFlopCard(const Proto::stFlop& flop);
void OnSendTurnCard(const Proto::stTurn& turn);
void OnSendRiverCard(const Proto::stRiver& river);

}  // namespace handlers
