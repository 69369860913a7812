package com.channel;

import com.veziv.test.Calls;

public final class GameLogin {
    public static native void nativeLoginReslut(boolean succeeded, String text);

    public static void loginOut() { Calls.note("loginOut"); }

    public static int getUserSex() {
        Calls.note("getUserSex");
        return 1;
    }

    public static int getUserAge() {
        Calls.note("getUserAge");
        return 33;
    }

    public static String getUserToken() {
        Calls.note("getUserToken");
        return "token";
    }

    public static String getUserAvatar() {
        Calls.note("getUserAvatar");
        return null;
    }

    public static String getUserName() {
        Calls.note("getUserName");
        return "玩家😀";
    }
}
