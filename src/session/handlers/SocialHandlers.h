// System lines, notices, gifts and friend requests.
#pragma once

#include "proto/Social.h"

namespace handlers {

void OnNoticHandle(const Proto::ListView<Proto::stSystemBBSListS>& notices);
void onSysChat(const Proto::ListView<Proto::stSysChat>& line);
void onSysChatSave(const Proto::ListView<Proto::stSysChatSave>& line);
void onMainMenuChat(const Proto::ListView<Proto::stMainMenuChat>& line);
void onAnnounceChat(const Proto::ListView<Proto::stAnnounceChat>& line);
void onGetGivenListData(const Proto::ListView<Proto::stGivenList>& gifts);
void onRespAddFriendS(const Proto::ListView<Proto::stAddFriendResult>& answer);

}  // namespace handlers
