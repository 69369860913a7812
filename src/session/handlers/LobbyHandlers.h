// The lists and counts that the halls show.
#pragma once

#include "proto/Login.h"
#include "proto/RoomList.h"

namespace handlers {

void OnLoadRoomBaseListData(const Proto::ListView<Proto::stRoomList>& list);
void OnLoadRoomDetailListData(const Proto::ListView<Proto::stRoomDetail>& detail);
void onGetPwdRoomList(const Proto::ListView<Proto::stPwdRoomList>& list);
void onRespRoomWatchNumListS(const Proto::ListView<Proto::stWatcherCounts>& counts);
void onRoomUsersNum(const Proto::stOnlineCounts& counts);

}  // namespace handlers
