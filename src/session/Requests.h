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

}  // namespace requests
