// What the stand-in platform reports, as calls of the game's native methods. These run on the stand-in's own thread.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/bridge/CallData.h"

namespace PlatformAnswers {

/// What the platform and the channel's SDK hand the game to prove who he is, none of which a log may show.
inline constexpr std::string_view kDeviceToken = "stand-in-device";
inline constexpr std::string_view kUserToken = "stand-in-user-token";
inline constexpr std::string_view kLoginToken = "stand-in-login-token";
inline constexpr std::string_view kSessionId = "stand-in-session";
inline constexpr std::string_view kTokens[] = {kDeviceToken, kUserToken, kLoginToken, kSessionId};

/// The login of the channel's SDK, in the form that the configured channel type expects.
void channelLogin();
/// The own user, and then everyone who may sit at a table.
void users();
void friends();
/// A test's crowd: this many more friends without the game, and as many more strangers nearby.
inline std::atomic<int> listCrowd = 0;
/// Whether the own user holds the platform's VIP membership, as its login reports him.
inline std::atomic<bool> ownIsVip = false;
void nearbyPlayers(int first, int count);
/// Keeps a person out of every list and delivery, as a platform that has not reached him yet, until tellOf().
void holdBack(std::string id);
void holdBackNobody();
/// Delivers one person by himself, as the platform does when it reaches him late, and holds him back no more.
void tellOf(const std::string& id);
void rankList(eCallBackUserDataType kind, const std::string& scoreType, int count);
void listFailure(eCallBackUserDataType kind, const std::string& scoreType = "");

}  // namespace PlatformAnswers
