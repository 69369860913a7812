package com.tamrel.durnhold;

import com.veziv.test.Calls;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;

public final class QxUtilities {
    public static byte[] convertGBKToUTF8(byte[] gbk) {
        Calls.note("convertGBKToUTF8", gbk.length);
        return new String(gbk, Charset.forName("GBK")).getBytes(StandardCharsets.UTF_8);
    }

    public static byte[] convertUTF8ToGBK(byte[] utf8) {
        Calls.note("convertUTF8ToGBK", utf8.length);
        return new String(utf8, StandardCharsets.UTF_8).getBytes(Charset.forName("GBK"));
    }

    public static void shutDown() { Calls.note("shutDown"); }
}
