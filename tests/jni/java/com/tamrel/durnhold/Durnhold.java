package com.tamrel.durnhold;

import com.veziv.test.Calls;

/** An activity without a radio at first, which makes both network methods fail. */
public final class Durnhold {
    public static Durnhold running;
    public static boolean hasRadio;

    public static Object getJobj() { return running; }

    public static boolean isWifiAvailable() {
        Calls.note("isWifiAvailable");
        if (!hasRadio) throw new UnsupportedOperationException("no radio");
        return true;
    }

    public static boolean is3GAvailable() {
        Calls.note("is3GAvailable");
        return false;
    }

    public static String getVerion() {
        Calls.note("getVerion");
        return null;
    }

    public static String getDeviceToken() {
        Calls.note("getDeviceToken");
        return null;
    }

    public static void updateGame() { Calls.note("updateGame"); }
    public static void onRequestShake() { Calls.note("onRequestShake"); }
    public static void TEST() { Calls.note("TEST"); }
    public static void eixtGame() { Calls.note("eixtGame"); }
    public static void onGotoTieBa() { Calls.note("onGotoTieBa"); }
    public static void onGotoFeedBack() { Calls.note("onGotoFeedBack"); }

    public static void onRequestVornLogin() { Calls.note("onRequestVornLogin"); }
    public static void onRequestLogout() { Calls.note("onRequestLogout"); }

    public static void onRequestFriendList() { Calls.note("onRequestFriendList"); }
    public static void onRequestAddFriend(String id) { Calls.note("onRequestAddFriend", id); }
    public static void onRequestNearByList(int first, int count) { Calls.note("onRequestNearByList", first, count); }

    public static void onRequestFriendRankList(String scoreType, int count) {
        Calls.note("onRequestFriendRankList", scoreType, count);
    }

    public static void onRequestWorldRankList(String scoreType, int count) {
        Calls.note("onRequestWorldRankList", scoreType, count);
    }

    public static void onRequestAreaRankList(String scoreType, int count) {
        Calls.note("onRequestAreaRankList", scoreType, count);
    }

    public static void onRequestShareToUser(String idsAndPicture, String text) {
        Calls.note("onRequestShareToUser", idsAndPicture, text);
    }

    public static void onRequestShareToSheet(String text, String picture) {
        Calls.note("onRequestShareToSheet", text, picture);
    }

    public static void onRequestSavePhoto(String path) { Calls.note("onRequestSavePhoto", path); }
    public static void onRequestPay(String product, String order) { Calls.note("onRequestPay", product, order); }
    public static void onRequestEasyPay(String product, String order) { Calls.note("onRequestEasyPay", product, order); }
    public static void onH5Pay(String product, String order) { Calls.note("onH5Pay", product, order); }

    public static void onRequestPayWithThirdParty(String product, String platformId, String account, String price,
            String order, String description, int method) {
        Calls.note("onRequestPayWithThirdParty", product, platformId, account, price, order, description, method);
    }

    public static void onRequestPaymentWithThidPartyJson(String order) {
        Calls.note("onRequestPaymentWithThidPartyJson", order);
    }

    public static void onGameLoginLoaded() { Calls.note("onGameLoginLoaded"); }
    public static void addUmengEvent(String name) { Calls.note("addUmengEvent", name); }

    public static void addUmengEvent(String name, String k1, String v1) { Calls.note("addUmengEvent", name, k1, v1); }

    public static void addUmengEvent(String name, String k1, String v1, String k2, String v2) {
        Calls.note("addUmengEvent", name, k1, v1, k2, v2);
    }

    public static void addUmengEvent(String name, String k1, String v1, String k2, String v2, String k3, String v3) {
        Calls.note("addUmengEvent", name, k1, v1, k2, v2, k3, v3);
    }

    public static void addUmengEvent(String name, String k1, String v1, String k2, String v2, String k3, String v3,
            String k4, String v4) {
        Calls.note("addUmengEvent", name, k1, v1, k2, v2, k3, v3, k4, v4);
    }

    public void callCustomer(String phone) { Calls.note("callCustomer", phone); }
    public void openQQ(String number) { Calls.note("openQQ", number); }
    public void copyVorn(String text) { Calls.note("copyVorn", text); }
    public void sendCreateRole(String id, String token) { Calls.note("sendCreateRole", id, token); }
    public void sendLevelup(String id, String name) { Calls.note("sendLevelup", id, name); }
}
