package com.tamrel.durnhold;

import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;

public final class QxUtilities {
    public static byte[] convertGBKToUTF8(byte[] gbk) {
        return new String(gbk, Charset.forName("GBK")).getBytes(StandardCharsets.UTF_8);
    }
}
