// The natives of the platform's and the channels' callback classes. They only turn Java values into C++ ones.

#include "jni/JniValues.h"
#include "platform/bridge/NativeCallbacks.h"

#define ENTRY(javaClass, name) extern "C" JNIEXPORT void JNICALL Java_com_##javaClass##_##name
#define ENTRY_WITHOUT_ARGUMENTS(javaClass, name) \
    ENTRY(javaClass, name)(JNIEnv*, jclass) {    \
        Native::name();                          \
    }

using Jni::readText;
using Jni::readTexts;

// clang-format off
ENTRY_WITHOUT_ARGUMENTS(channel_PlatformInterface, nativePlatLoginFail)
ENTRY_WITHOUT_ARGUMENTS(channel_PlatformInterface, nativeUserLogout)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeLoginFail)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeUserLogout)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeRequestAddFriendSuccess)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeRequestAddFriendFail)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeShareSuccess)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeShareFail)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeSavePhotoSuccess)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeSavePhotoFail)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeUpdateStart)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeUpdateEnd)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativePaySuccess)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativePayFail)
ENTRY_WITHOUT_ARGUMENTS(vorn_VornCallBack, nativeCloseGamePopDlg)

ENTRY(channel_GameLogin, nativeLoginReslut)(JNIEnv*, jclass, jboolean succeeded, jstring /*text*/) {
    Native::nativeLoginReslut(succeeded);
}

ENTRY(channel_PlatformInterface, nativePlatLoginSuccess)(JNIEnv* env, jclass, jstring sessionId, jstring nickname) {
    Native::nativePlatLoginSuccess(readText(env, sessionId), readText(env, nickname));
}

ENTRY(channel_PlatformInterface, nativePlatLoginSuccessJson)(JNIEnv* env, jclass, jstring json) {
    Native::nativePlatLoginSuccessJson(readText(env, json));
}

namespace {

Native::Profile readProfile(JNIEnv* env, jstring id, jstring nickname, jstring signText, jstring city,
                            jint constellation, jint sex, jint age, jobjectArray smallPhotos, jobjectArray largePhotos,
                            bool vip, jint platformValue) {
    return {readText(env, id), readText(env, nickname), readText(env, signText), readText(env, city), constellation,
            sex, age, readTexts(env, smallPhotos), readTexts(env, largePhotos), vip, platformValue};
}

}  // namespace

ENTRY(vorn_VornCallBack, nativeLoginSuccess)(
    JNIEnv* env, jclass, jstring id, jstring nickname, jstring signText, jstring city, jint constellation, jint sex,
    jint age, jobjectArray smallPhotos, jobjectArray largePhotos, jboolean vip, jint ownExtra, jstring loginToken,
    jint platformValue) {
    const auto profile = readProfile(env, id, nickname, signText, city, constellation, sex, age, smallPhotos,
                                     largePhotos, vip, platformValue);
    Native::nativeLoginSuccess(profile, ownExtra, readText(env, loginToken));
}

ENTRY(vorn_VornCallBack, nativeLoadUserData)(
    JNIEnv* env, jclass, jint listKind, jstring scoreType, jstring id, jstring nickname, jstring signText, jstring city,
    jint constellation, jint sex, jint age, jobjectArray smallPhotos, jobjectArray largePhotos, jboolean vip,
    jstring distance, jstring score, jboolean installed, jint platformValue) {
    const auto profile = readProfile(env, id, nickname, signText, city, constellation, sex, age, smallPhotos,
                                     largePhotos, vip, platformValue);
    Native::nativeLoadUserData(listKind, readText(env, scoreType), profile, readText(env, distance),
                               readText(env, score), installed);
}

ENTRY(vorn_VornCallBack, nativeSetMySelfRankData)(
    JNIEnv* env, jclass, jint listKind, jstring scoreType, jfloat score, jint rank) {
    Native::nativeSetMySelfRankData(listKind, readText(env, scoreType), score, rank);
}

ENTRY(vorn_VornCallBack, nativeLoadUserDataSuccessed)(JNIEnv* env, jclass, jint listKind, jstring scoreType) {
    Native::nativeLoadUserDataSuccessed(listKind, readText(env, scoreType));
}

ENTRY(vorn_VornCallBack, nativeLoadUserDataFail)(
    JNIEnv* env, jclass, jint listKind, jstring scoreType, jint code, jstring message) {
    Native::nativeLoadUserDataFail(listKind, readText(env, scoreType), code, readText(env, message));
}

ENTRY(vorn_VornCallBack, nativeUpdateGame)(JNIEnv* env, jclass, jstring version, jstring size, jstring notes) {
    Native::nativeUpdateGame(readText(env, version), readText(env, size), readText(env, notes));
}

ENTRY(vorn_VornCallBack, nativeUpdating)(JNIEnv*, jclass, jint percent) {
    Native::nativeUpdating(percent);
}

ENTRY(vorn_VornCallBack, nativeSetDeviceToken)(JNIEnv* env, jclass, jstring token) {
    Native::nativeSetDeviceToken(readText(env, token));
}

ENTRY(vorn_VornCallBack, nativeSetAppVersion)(JNIEnv* env, jclass, jstring version) {
    Native::nativeSetAppVersion(readText(env, version));
}

ENTRY(vorn_VornCallBack, nativeApplicationActive)(JNIEnv*, jclass, jboolean active) {
    Native::nativeApplicationActive(active);
}
// clang-format on
