package com.vorn;

/**
 * How the Vorn platform reports to the game. Any thread may call these; the game acts in its next frame.
 *
 * <p>A list kind is 1 friends, 2 nearby, 3 friend ranks, 4 world ranks, 5 area ranks or 6 a single user. A score type
 * is "100001" chips, "100002" the week's winnings, "100003" charm or "100004" the master score. A sex is 0 male,
 * 1 female or 2 unknown; an age of -1 is undisclosed; a distance is metres, "隐身" or "未知".
 */
public final class VornCallBack {
    private VornCallBack() {}

    public static native void nativeLoginSuccess(String id, String nickname, String signText, String city,
            int constellation, int sex, int age, String[] smallPhotos, String[] largePhotos, boolean vip, int ownExtra,
            String loginToken, int platformValue);
    public static native void nativeLoginFail();
    public static native void nativeUserLogout();

    public static native void nativeLoadUserData(int listKind, String scoreType, String id, String nickname,
            String signText, String city, int constellation, int sex, int age, String[] smallPhotos,
            String[] largePhotos, boolean vip, String distance, String score, boolean installed, int platformValue);
    public static native void nativeSetMySelfRankData(int listKind, String scoreType, float score, int rank);
    public static native void nativeLoadUserDataSuccessed(int listKind, String scoreType);
    public static native void nativeLoadUserDataFail(int listKind, String scoreType, int code, String message);

    public static native void nativeRequestAddFriendSuccess();
    public static native void nativeRequestAddFriendFail();
    public static native void nativeShareSuccess();
    public static native void nativeShareFail();
    public static native void nativeSavePhotoSuccess();
    public static native void nativeSavePhotoFail();
    public static native void nativePaySuccess();
    public static native void nativePayFail();

    public static native void nativeUpdateGame(String version, String size, String notes);
    public static native void nativeUpdateStart();
    public static native void nativeUpdating(int percent);
    public static native void nativeUpdateEnd();

    public static native void nativeSetDeviceToken(String token);
    public static native void nativeSetAppVersion(String version);
    public static native void nativeCloseGamePopDlg();
    public static native void nativeApplicationActive(boolean active);
}
