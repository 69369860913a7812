package com.tamrel.durnhold;

import com.veziv.test.Calls;

/** An activity that lacks most of its methods, is3GAvailable among them. */
public final class Durnhold {
    public static Durnhold running;
    public static boolean hasRadio;

    public static Object getJobj() { return running; }

    public static boolean isWifiAvailable() {
        if (!hasRadio) throw new UnsupportedOperationException("no radio");
        return true;
    }

    public static void onRequestFriendList() { Calls.note("onRequestFriendList"); }
    public static void onRequestNearByList(int first, int count) { Calls.note("onRequestNearByList", first, count); }
    public static void onGameLoginLoaded() { Calls.note("onGameLoginLoaded"); }
    public static void addUmengEvent(String name) { Calls.note("addUmengEvent", name); }
    public void sendCreateRole(String id, String token) { Calls.note("sendCreateRole", id, token); }
}
