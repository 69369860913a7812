package com.channel;

public final class GameLogin {
    public static native void nativeLoginReslut(boolean succeeded, String text);

    public static void loginOut() {}
    public static int getUserSex() { return 1; }
    public static int getUserAge() { return 33; }
    public static String getUserToken() { return "token"; }
    public static String getUserAvatar() { return null; }
    public static String getUserName() { return "玩家😀"; }
}
