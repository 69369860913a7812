#include "platform/bridge/NativeCallbacks.h"

#include "common/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "platform/bridge/CCallBackData.h"
#include "platform/channel/ChannelType.h"
#include "platform/vorn/CVornMiddleware.h"

using namespace CallData;

namespace {

void push(stCallDataBase record) {
    CCallBackData::shareCallBackData()->PushCallBackData(std::move(record));
}

// Asks the settings and not the channel manager, which belongs to the game thread.
void pushChannelLogin(ChannelType channel, CVornGenerate::ChannelLogin login) {
    const int current = Settings::shared()->channelType;
    engine::log::debug("==========================ccccccccccc    nd {}", current);
    if (current == channel) push(std::move(login));
}

List listOf(int kind, std::string_view scoreType) {
    return {static_cast<eCallBackUserDataType>(kind), CVornMiddleware::getRankScoreType(scoreType)};
}

stVornUserBaseData userOf(const Native::Profile& profile) {
    return {.id = profile.id,
            .nickname = profile.nickname,
            .signText = profile.signText,
            .city = profile.city,
            .constellation = profile.constellation,
            .sex = profile.sex,
            .age = profile.age,
            .smallPhotos = profile.smallPhotos,
            .largePhotos = profile.largePhotos,
            .vip = profile.vip,
            .platformValue = profile.platformValue};
}

std::int64_t wholeScore(float score) {
    constexpr float kLargest = 9e18f;
    return std::isnan(score) ? 0 : static_cast<std::int64_t>(std::clamp(score, -kLargest, kLargest));
}

}  // namespace

namespace Native {

void nativeLoginReslut(bool succeeded) {
    push(ChannelLoginResult{succeeded});
}

void nativePlatLoginSuccess(std::string sessionId, std::string nickname) {
    pushChannelLogin(ChannelType_Marsk, {.nickname = std::move(nickname), .sessionId = std::move(sessionId)});
}

void nativePlatLoginSuccessJson(std::string json) {
    pushChannelLogin(ChannelType_Partner, {.json = std::move(json)});
}

void nativePlatLoginFail() {
    engine::log::debug("==============platform login fail  callback");
    push(Signal::LoginFailed);
}

void nativeLoginSuccess(const Profile& profile, int ownExtra, std::string loginToken) {
    push(OwnLogin{{userOf(profile), ownExtra}, std::move(loginToken)});
}

void nativeLoginFail() {
    engine::log::debug("==============vorn platform login fail  callback");
    push(Signal::LoginFailed);
}

void nativeUserLogout() {
    push(Signal::LoggedOut);
}

void nativeSetMySelfRankData(int listKind, std::string_view scoreType, float score, int rank) {
    push(OwnRank{listOf(listKind, scoreType), {wholeScore(score), rank}});
}

void nativeLoadUserData(int listKind, std::string_view scoreType, const Profile& profile, std::string_view distance,
                        std::string_view score, bool installed) {
    ListUser entry{listOf(listKind, scoreType), {userOf(profile)}};
    entry.user.onGenerateDistance(distance);
    entry.user.setScore(entry.list.scoreType, engine::leadingNumber<std::int64_t>(score).value_or(0));
    entry.user.installed = installed;
    push(std::move(entry));
}

void nativeLoadUserDataSuccessed(int listKind, std::string_view scoreType) {
    push(ListEnded{listOf(listKind, scoreType)});
}

void nativeLoadUserDataFail(int listKind, std::string_view scoreType, int code, std::string message) {
    push(ListFailed{listOf(listKind, scoreType), code, std::move(message)});
}

void nativeRequestAddFriendSuccess() {
    push(Signal::FriendAdded);
}

void nativeRequestAddFriendFail() {
    push(Signal::FriendNotAdded);
}

void nativeShareSuccess() {
    push(Signal::Shared);
}

void nativeShareFail() {
    push(Signal::NotShared);
}

void nativeSavePhotoSuccess() {
    push(Signal::PhotoSaved);
}

void nativeSavePhotoFail() {
    push(Signal::PhotoNotSaved);
}

void nativeUpdateGame(std::string version, std::string size, std::string notes) {
    push(UpdateOffer{std::move(version), std::move(size), std::move(notes)});
}

void nativeUpdateStart() {
    push(Signal::UpdateStarted);
}

void nativeUpdating(int percent) {
    push(UpdateProgress{percent});
}

void nativeUpdateEnd() {
    push(Signal::UpdateEnded);
}

void nativePaySuccess() {
    push(Signal::Paid);
}

void nativePayFail() {
    push(Signal::NotPaid);
}

void nativeSetDeviceToken(std::string token) {
    push(DeviceToken{std::move(token)});
}

void nativeSetAppVersion(std::string version) {
    push(AppVersion{std::move(version)});
}

void nativeCloseGamePopDlg() {
    push(Signal::CloseDialog);
}

void nativeApplicationActive(bool active) {
    push(ApplicationActive{active});
}

}  // namespace Native
