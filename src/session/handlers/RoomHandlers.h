// The orders and answers that lead into a room.
#pragma once

#include "proto/RoomEntry.h"

namespace handlers {

void OnRequestRoomCmd(const Proto::stRoomOrder& order);
// Translates the room type to the client's own before entering.
void onNeedReEnterRoom(const Proto::stReEnterRoom& order);
// Stores the password and passes the room type on untranslated.
void onNeedEnterPwdRoom(const Proto::stReEnterPwdRoom& order);
void OnCreateRoom(const Proto::stCreateRoomResult& room);
void OnFollowFriend(const Proto::stFollowFriendResult& answer);
void onTasteCardS(const Proto::stTasteCardResult&);
void onPwdRoomIp(const Proto::ListView<Proto::stPwdRoomAddress>& server);
// Replaces the stored room data, which the handling of the table snapshot later reads.
void OnEnterRoomCmd(const Proto::stRoomInfo& room);
// Also closes the connection to the room server.
void OnEnterRoomFail(const Proto::stEnterRoomFail& failure);

}  // namespace handlers
