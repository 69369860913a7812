package com.tamrel.durnhold.wxapi;

import com.veziv.test.Calls;

public final class WXEntryActivity {
    public static WXEntryActivity running;

    public static Object getJobj() { return running; }

    public void setBuglyUsername(String name) { Calls.note("setBuglyUsername", name); }
}
