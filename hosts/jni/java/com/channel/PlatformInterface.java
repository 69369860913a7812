package com.channel;

/** How the SDK of a platform channel reports its login. Any thread may call these. */
public final class PlatformInterface {
    private PlatformInterface() {}

    /** For channel type 11. */
    public static native void nativePlatLoginSuccess(String sessionId, String nickname);
    /** For channel type 12. */
    public static native void nativePlatLoginSuccessJson(String json);
    public static native void nativePlatLoginFail();
    public static native void nativeUserLogout();
}
