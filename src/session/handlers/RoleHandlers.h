// Changes to the own role, and the roles of other players.
#pragma once

#include "proto/Role.h"

namespace handlers {

void OnFreshRoleCmd(const Proto::stFreshRole& fresh);
// Brings nothing but the character ID, and posts no event.
void onSysCharID(const Proto::stOwnCharID& own);
void OnRefrenshGoldCoinCmd(const Proto::stRefreshGold& refresh);
void OnRefrenshChipCmd(const Proto::stRefreshChips& refresh);
void onUpgradeHandle(const Proto::stUpgrade& upgrade);
// Ends in RoleQueryFailed or OtherRoleDataArrived, except when an answer without an error has no
// entry: that is logged and posts neither.
void onFindOtherResult(const Proto::ListView<Proto::stFindOtherResult>& answer);
void onGetMoneyBankValue(const Proto::stMoneyBankValue& bank);
void onGetConfig(const Proto::stGlobalConfig& config);
void onBuyGold(const Proto::stBuyGold& bought);
void onSysDaShiFen(const Proto::stMasterScore& score);
void onRespstGetVipHeadRS(const Proto::stVipHead& vip);
// Files the values under the charID in the message, not under the own one.
void onRespstGetOhterVipHeadRS(const Proto::stOtherVipHead& vip);
void onRespstVornVipS(const Proto::stVornVip& vip);
void onRespstGetKzoid(const Proto::ListView<Proto::stKzoID>& id);
// Opens its dialog for the first advice; repeats are ignored while goMasterAdvised is set.
void onAdviceGoMaster(const Proto::stAdviceGoMaster& advice);

/// Posts Event::MasterScoreChanged.
void changeMasterScore(std::uint32_t score);

}  // namespace handlers
