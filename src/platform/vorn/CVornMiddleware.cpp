/*
 * Turns each platform request into a call by name on the main Java class and keeps no state of its
 * own. The method names are plain strings, so the compiler does not notice when one no longer
 * matches the Java side. Only the device token is read back on the spot. Rank requests go through
 * two tables indexed by enum value, one for the Java method and one for the score code.
 */
#include "platform/vorn/CVornMiddleware.h"

#include "common/device/JavaClasses.h"

using Java::kMain;

namespace {

// Indexed by enumRankScoreType and searched the other way round, so the order must follow the
// enum: WeekWin is 1 and stands for "100002".
constexpr std::array<std::string_view, kRankScoreTypeCount> kScoreCodes{"100001", "100002", "100003", "100004"};
// In the order of RankListKind, so World, which is 1, picks onRequestWorldRankList.
constexpr std::array<std::string_view, kRankListKindCount> kRankMethods{
    "onRequestFriendRankList", "onRequestWorldRankList", "onRequestAreaRankList"};

}  // namespace

void CVornMiddleware::onRequestLogin() {
    kMain.call("onRequestVornLogin");
}

void CVornMiddleware::onRequestLogout() {
    kMain.call("onRequestLogout");
}

std::string CVornMiddleware::getDeviceToken() {
    // When the call yields no value, the token is an empty string.
    return kMain.ask<std::string>("getDeviceToken").value_or("");
}

void CVornMiddleware::onRequestFriendList() {
    kMain.call("onRequestFriendList");
}

void CVornMiddleware::onRequestNearByList(int first, int count) {
    kMain.call("onRequestNearByList", first, count);
}

void CVornMiddleware::onRequestRankData(RankListKind kind, enumRankScoreType scoreType, int count) {
    // A kind outside the table makes at() throw std::out_of_range, while an unknown score type
    // still goes out, with an empty code.
    kMain.call(kRankMethods.at(static_cast<std::size_t>(kind)), getRankScoreType(scoreType), count);
}

void CVornMiddleware::onRequestAddFriend(std::string_view id) {
    kMain.call("onRequestAddFriend", id);
}

void CVornMiddleware::onShareToUser(std::string_view ids, std::string_view text, std::string_view picture) {
    // The picture travels as the last item of the id list: ids "7,9" with picture "a.png" become
    // "7,9,a.png". Without a picture the ids go alone, with no trailing comma.
    kMain.call("onRequestShareToUser", fmt::format("{}{}{}", ids, picture.empty() ? "" : ",", picture), text);
}

void CVornMiddleware::onShareToSheet(std::string_view text, std::string_view picture) {
    kMain.call("onRequestShareToSheet", text, picture);
}

void CVornMiddleware::saveShareFile2PhotoAlbum(std::string_view path) {
    kMain.call("onRequestSavePhoto", path);
}

void CVornMiddleware::onShake() {
    kMain.call("onRequestShake");
}

void CVornMiddleware::onMoveTaskToBack() {
    kMain.call("eixtGame");
}

void CVornMiddleware::onMoveTaskToBack2() {
    kMain.call("TEST");
}

void CVornMiddleware::onGotoTieBa() {
    kMain.call("onGotoTieBa");
}

void CVornMiddleware::onGotoFeedBack() {
    kMain.call("onGotoFeedBack");
}

void CVornMiddleware::onRequestPayment(std::string_view product, std::string_view order) {
    kMain.call("onRequestPay", product, order);
}

void CVornMiddleware::onRequestEasyPayment(std::string_view product, std::string_view order) {
    kMain.call("onRequestEasyPay", product, order);
}

void CVornMiddleware::onH5Payment(std::string_view product, std::string_view order) {
    kMain.call("onH5Pay", product, order);
}

void CVornMiddleware::onRequestPaymentWithThidParty(std::string_view product, std::string_view platformId,
                                                    std::string_view account, std::string_view price,
                                                    std::string_view order, std::string_view description, int method) {
    kMain.call("onRequestPayWithThirdParty", product, platformId, account, price, order, description, method);
}

void CVornMiddleware::onRequestPaymentWithThidPartyJson(std::string_view json) {
    kMain.call("onRequestPaymentWithThidPartyJson", json);
}

std::string_view CVornMiddleware::getRankScoreType(enumRankScoreType type) {
    const auto index = static_cast<std::size_t>(type);
    // Unknown is 4, just past the four codes, and so gets the empty one.
    return index < kScoreCodes.size() ? kScoreCodes[index] : "";
}

enumRankScoreType CVornMiddleware::getRankScoreType(std::string_view code) {
    // A code that is not found gives the end position, 4, which is Unknown. This holds only while
    // Unknown directly follows the known types in the enum.
    return static_cast<enumRankScoreType>(std::ranges::find(kScoreCodes, code) - kScoreCodes.begin());
}
