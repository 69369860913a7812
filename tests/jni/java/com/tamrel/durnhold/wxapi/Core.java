package com.tamrel.durnhold.wxapi;

import com.veziv.test.Calls;

public final class Core {
    public static void share(String title, String text, int target) { Calls.note("share", title, text, target); }

    public static void shareToWeChat(int target, String title, String text, String picture, String link, String tag) {
        Calls.note("shareToWeChat", target, title, text, picture, link, tag);
    }
}
