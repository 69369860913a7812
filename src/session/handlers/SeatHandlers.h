// The snapshot of the table, and what happens to a seat between hands.
#pragma once

#include "proto/Seats.h"
#include "proto/TableExtras.h"
#include "proto/Tournament.h"

namespace handlers {

void OnTableInfoCmd(const Proto::ListView<Proto::stTableInfo>& table);
void onTableInfoApdix(const Proto::ListView<Proto::stTableAppendix>& appendix);
void OnUserSitCmd(const Proto::stUserSit& sit);
void OnUserStandUpCmd(const Proto::stUserStandUp& standUp);
void OnUserLeaveCmd(const Proto::stUserLeave& leave);
void OnSynSeatChip(const Proto::stSynSeatChip& sync);
void onTasteCardInfo(const Proto::stTasteCardInfo& card);
void onAddonInfo(const Proto::stAddOnInfo& addOn);

}  // namespace handlers
