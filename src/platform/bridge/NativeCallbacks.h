// The native methods that the Java side calls, with C++ arguments. Any thread may call them: each only queues a record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Native {

/// The arguments with which both user callbacks describe a user.
struct Profile {
    std::string id;
    std::string nickname;
    std::string signText;
    std::string city;
    int constellation = 0;
    int sex = 0;
    int age = 0;
    std::vector<std::string> smallPhotos;
    std::vector<std::string> largePhotos;
    bool vip = false;
    int platformValue = 0;
};

// com.channel.GameLogin
void nativeLoginReslut(bool succeeded);

// com.channel.PlatformInterface. Each success counts only for its own channel type, 11 and 12.
void nativePlatLoginSuccess(std::string sessionId, std::string nickname);
void nativePlatLoginSuccessJson(std::string json);
void nativePlatLoginFail();

// com.vorn.VornCallBack. `listKind` is an eCallBackUserDataType and `scoreType` the platform's code for one.
void nativeLoginSuccess(const Profile& profile, int ownExtra, std::string loginToken);
void nativeLoginFail();
void nativeUserLogout();
void nativeSetMySelfRankData(int listKind, std::string_view scoreType, float score, int rank);
void nativeLoadUserData(int listKind, std::string_view scoreType, const Profile& profile, std::string_view distance,
                        std::string_view score, bool installed);
void nativeLoadUserDataSuccessed(int listKind, std::string_view scoreType);
void nativeLoadUserDataFail(int listKind, std::string_view scoreType, int code, std::string message);
void nativeRequestAddFriendSuccess();
void nativeRequestAddFriendFail();
void nativeShareSuccess();
void nativeShareFail();
void nativeSavePhotoSuccess();
void nativeSavePhotoFail();
void nativeUpdateGame(std::string version, std::string size, std::string notes);
void nativeUpdateStart();
void nativeUpdating(int percent);
void nativeUpdateEnd();
void nativePaySuccess();
void nativePayFail();
void nativeSetDeviceToken(std::string token);
void nativeSetAppVersion(std::string version);
void nativeCloseGamePopDlg();
void nativeApplicationActive(bool active);

}  // namespace Native
