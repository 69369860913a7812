// The tags of web requests. A request's tag decides who gets its answer.
#pragma once

#include <string_view>

namespace HttpTag {

// CHttpHandle uses these texts as map keys, for registering a handler and for finding it again.
// Two equal texts would share one slot, and the later registration would replace the earlier, so a
// new tag needs a text that differs from all the others.
inline constexpr std::string_view kChannelInfo = "HTTP_REQUEST_CHANNELINFO";
// The text ends in _TAG, unlike most here. Names and texts follow no common pattern, so use the
// constant instead of building the text from its name.
inline constexpr std::string_view kLogin = "HTTP_REQUEST_LOGIN_TAG";
inline constexpr std::string_view kGetConfirm = "HTTP_REQUEST_GETCONFIRM";
// The text speaks of a sound meter where the constant says voice; a search of logs needs the text,
// since that is what CHttpHandle prints.
inline constexpr std::string_view kVoiceUpload = "HTTP_REQUEST_SOUND_METER";
// Begins with the whole text of kVoiceUpload. That is harmless because the lookup compares
// complete texts, not beginnings.
inline constexpr std::string_view kVoiceDownload = "HTTP_REQUEST_SOUND_METER_GET";
inline constexpr std::string_view kMail = "HTTP_REQUEST_MAIL";
inline constexpr std::string_view kActivity = "HTTP_REQUEST_ACTIVITY";
inline constexpr std::string_view kMatchSng = "HTTP_REQUEST_MATCH_SNG";
inline constexpr std::string_view kMatchMtt = "HTTP_REQUEST_MATCH_MTT";
inline constexpr std::string_view kApp = "HTTP_REQUEST_APP";
inline constexpr std::string_view kAchievement = "HTTP_REQUEST_ACHIEVEMENT";
inline constexpr std::string_view kExchange = "HTTP_REQUEST_EXCHANGE";
inline constexpr std::string_view kMttRewards = "HTTP_REQUEST_MTTREWARDS";
inline constexpr std::string_view kPropConfig = "HTTP_REQUEST_PROPCONFIG";
inline constexpr std::string_view kTableConfig = "HTTP_REQUEST_TABLECONFIG";
inline constexpr std::string_view kMaintenance = "HTTP_REQUEST_MAINTENANCE";
inline constexpr std::string_view kChannelConfig = "HTTP_REQUEST_CHANNELCONFIG";
inline constexpr std::string_view kNobleInfo = "HTTP_REQUEST_NOBLEINFO";
inline constexpr std::string_view kClubItems = "HTTP_REQUEST_CLUB_ITEMS";
inline constexpr std::string_view kClubMembers = "HTTP_REQUEST_CLUB_MEMBERS";
inline constexpr std::string_view kClubCare = "HTTP_REQUEST_CLUB_CARE";
inline constexpr std::string_view kClubName = "HTTP_REQUEST_CLUBNAME";
inline constexpr std::string_view kClubConfig = "HTTP_REQUEST_CLUBCONFIG";
inline constexpr std::string_view kPwdRoomConfig = "HTTP_REQUEST_PWDROOMCONFIG";
inline constexpr std::string_view kLuckPool = "HTTP_REQUEST_LUCKPOOL";
inline constexpr std::string_view kMaster = "HTTP_REQUEST_MASTER";
inline constexpr std::string_view kTableMaster = "HTTP_REQUEST_TABLEMASTER";
inline constexpr std::string_view kPassword = "HTTP_REQUEST_PASSWD";
inline constexpr std::string_view kTableTiger = "HTTP_REQUEST_TABLETIGER";
inline constexpr std::string_view kVipConfig = "HTTP_REQUEST_VIPCONFIG";
inline constexpr std::string_view kKzoId = "HTTP_REQUEST_KZOID";
inline constexpr std::string_view kRegister = "HTTP_REQUEST_REGISTER";
inline constexpr std::string_view kChangePassword = "HTTP_REQUEST_CHANGEPASSWORD";
inline constexpr std::string_view kChangeInfo = "HTTP_REQUEST_CHANGEINFO";
inline constexpr std::string_view kGetRankInfo = "HTTP_REQUEST_GETRANKINFO";
inline constexpr std::string_view kWinRank = "HTTP_REQUEST_WINRANK";
// Extends the text of kWinRank but has its own handlers; one registered for kWinRank does not get
// these answers.
inline constexpr std::string_view kWinRankPlayer = "HTTP_REQUEST_WINRANK_PLAYER";
inline constexpr std::string_view kGetDeskHead = "HTTP_REQUEST_GETDESKHEAD";
// Shares only its beginning with kLogin, so it needs a handler of its own.
inline constexpr std::string_view kCheckSession = "HTTP_REQUEST_LOGIN_CHECK_SESSION_TAG";
inline constexpr std::string_view kGetOrderId = "HTTP_REQUEST_GETORDERID";
inline constexpr std::string_view kBindPhone = "HTTP_REQUEST_BANDPHONE";
// The text is spelled CONFORM, while that of kGetConfirm has CONFIRM. They are separate keys.
inline constexpr std::string_view kBindPhoneGetConfirm = "HTTP_REQUEST_BANDPHONE_GETCONFORM";

}  // namespace HttpTag
