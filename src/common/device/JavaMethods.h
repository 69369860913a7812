// Every method of the Java side that the game may call, in one list. The desktop's stand-in for the Java side checks
// its methods against it, and the test on a real virtual machine calls each one.
#pragma once

#include <string_view>

#include "common/device/JavaClasses.h"

namespace Java {

struct Method {
    engine::JavaTarget target;
    /// The name and the JNI signature, with "S" for a String: "addUmengEvent(SSS)V".
    std::string_view prototype;
};

inline constexpr Method kMethods[] = {
    // Sound and the soft keyboard, which the desktop host serves itself.
    {kDevices, "playMusic(SZ)V"},
    {kDevices, "stopMusic()V"},
    {kDevices, "pauseMusic()V"},
    {kDevices, "resumeMusic()V"},
    {kDevices, "playEffect(SZ)I"},
    {kDevices, "stopEffect(I)V"},
    {kDevices, "stopAllEffects()V"},
    {kDevices, "pauseAllEffects()V"},
    {kDevices, "resumeAllEffects()V"},
    {kDevices, "setMusicVolume(I)V"},
    {kDevices, "setEffectsVolume(I)V"},
    {kDevices, "releaseAudio()V"},
    {kDevices, "openKeyboard()V"},
    {kDevices, "closeKeyboard()V"},
    // The device
    {kUtilities, "convertGBKToUTF8([B)[B"},
    {kUtilities, "convertUTF8ToGBK([B)[B"},
    {kUtilities, "shutDown()V"},
    {kMain, "isWifiAvailable()Z"},
    {kMain, "is3GAvailable()Z"},
    {kMain, "getVerion()S"},
    {kMain, "getDeviceToken()S"},
    {kMain, "updateGame()V"},
    {kMain, "onRequestShake()V"},
    {kMain, "TEST()V"},
    {kMain, "eixtGame()V"},
    {kMain, "onGotoTieBa()V"},
    {kMain, "onGotoFeedBack()V"},
    {kActivity, "callCustomer(S)V"},
    {kActivity, "openQQ(S)V"},
    {kActivity, "copyVorn(S)V"},
    // The login
    {kMain, "onRequestVornLogin()V"},
    {kMain, "onRequestLogout()V"},
    {kChannelLogin, "loginOut()V"},
    {kChannelLogin, "getUserSex()I"},
    {kChannelLogin, "getUserAge()I"},
    {kChannelLogin, "getUserName()S"},
    {kChannelLogin, "getUserToken()S"},
    {kChannelLogin, "getUserAvatar()S"},
    // Friends and lists
    {kMain, "onRequestFriendList()V"},
    {kMain, "onRequestAddFriend(S)V"},
    {kMain, "onRequestNearByList(II)V"},
    {kMain, "onRequestFriendRankList(SI)V"},
    {kMain, "onRequestWorldRankList(SI)V"},
    {kMain, "onRequestAreaRankList(SI)V"},
    // Shares and payments
    {kMain, "onRequestShareToUser(SS)V"},
    {kMain, "onRequestShareToSheet(SS)V"},
    {kMain, "onRequestSavePhoto(S)V"},
    {kWeChat, "share(SSI)V"},
    {kWeChat, "shareToWeChat(ISSSSS)V"},
    {kMain, "onRequestPay(SS)V"},
    {kMain, "onRequestEasyPay(SS)V"},
    {kMain, "onH5Pay(SS)V"},
    {kMain, "onRequestPayWithThirdParty(SSSSSSI)V"},
    {kMain, "onRequestPaymentWithThidPartyJson(S)V"},
    // Analytics, with up to four pairs of a key and a value
    {kMain, "onGameLoginLoaded()V"},
    {kMain, "addUmengEvent(S)V"},
    {kMain, "addUmengEvent(SSS)V"},
    {kMain, "addUmengEvent(SSSSS)V"},
    {kMain, "addUmengEvent(SSSSSSS)V"},
    {kMain, "addUmengEvent(SSSSSSSSS)V"},
    {kActivity, "sendCreateRole(SS)V"},
    {kActivity, "sendLevelup(SS)V"},
    {kWeChatActivity, "setBuglyUsername(S)V"},
    // The voice recorder
    {kRecorder, "start(S)V"},
    {kRecorder, "isStart()Z"},
    {kRecorder, "stop()V"},
};

}  // namespace Java
