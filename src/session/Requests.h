// Requests to the servers that belong to no one screen.
#pragma once

#include <string_view>

namespace requests {

/// The online counts arrive with Event::RoomDataChanged.
void ReqRoomUsersNum();
void onRequestSendChat(std::string_view text, std::string_view receiverPlatformId);
void onRequestReadBBS(int noticeId);
void onBuyJueri(int diamondCardIndex);
void onFinishGuide();
/// Asks for broke relief, on the room connection when at a table, and counts it as used.
void requstBrokePanel();
/// The same, with the shop opened first.
void onPay();

/// Asks for a table behind the wait indicator. A room order that comes after the indicator has given up is not
/// followed, since the player may have asked again in the meantime.
void quickStart();
/// Whether a room order is awaited. It is not any more afterwards.
bool takeRoomOrder();

}  // namespace requests
