/*
 * Gives the events that carry parameters their names and keys and passes them to the base class,
 * which hands them to Java. Values become text on the way, whether they start as numbers or
 * strings. The two events that name a parent screen are dropped when that name is empty.
 */
#include "platform/analytics/CUmengGenerate.h"

namespace {

// The key stays a view, so it must outlive the call, as the literals here do; the value is copied
// into a string.
std::pair<const std::string_view, std::string> pair(std::string_view key, const auto& value) {
    return {key, fmt::to_string(value)};
}

}  // namespace

CUmengGenerate* CUmengGenerate::sharedUmengGenerate() {
    static auto* instance = new CUmengGenerate;
    return instance;
}

void CUmengGenerate::onEventClickPay(std::string_view product) {
    onEvent("ClickPay", {pair("product", product)});
}

void CUmengGenerate::onEventOpenPay(std::string_view parent) {
    if (!parent.empty()) onEvent("OpenPayLayer", {pair("Parent", parent)});
}

void CUmengGenerate::onEventOpenActivityDlg(std::string_view parent) {
    if (!parent.empty()) onEvent("OpenActivityDlg", {pair("Parent", parent)});
}

void CUmengGenerate::onEventShareToUser(std::string_view message) {
    onEvent("ShareToUser", {pair("message", message)});
}

void CUmengGenerate::onEventShareToSheet(std::string_view message) {
    onEvent("ShareToSheet", {pair("message", message)});
}

void CUmengGenerate::onEventRequestRankData(std::string_view rankType, std::string_view listType) {
    // Keys are sorted in the map, so ListType reaches Java before RankType, whatever the order
    // written here.
    onEvent("RequestRankData", {pair("RankType", rankType), pair("ListType", listType)});
}

void CUmengGenerate::onEventRequestJoinGame(int roomType) {
    onEvent("RequestJoinGame", {pair("RoomType", roomType)});
}

void CUmengGenerate::onEventJoinGameSuccess(int roomType, int playerMax, std::int64_t bigBlind) {
    onEvent("RequestJoinGame", {pair("RoomType", roomType), pair("PlayerMax", playerMax), pair("BigBling", bigBlind)});
}

void CUmengGenerate::onEventLoginServerError(int code) {
    onEvent("LoginLoginServerError", {pair("ErrorCode", code)});
}

void CUmengGenerate::onEventLoginHttpServerError(int code) {
    onEvent("LoginHttpServerError", {pair("ErrorCode", code)});
}

void CUmengGenerate::onEventLoginVornError(std::string_view message) {
    onEvent("LoginVornError", {pair("ErrorMessage", message)});
}
