package com.tamrel.durnhold;

import com.veziv.test.Calls;

/** A recorder without a microphone. */
public final class SoundMeter {
    public static void start(String path) { Calls.note("start", path); }
    public static void stop() { Calls.note("stop"); }

    public static boolean isStart() {
        Calls.note("isStart");
        return false;
    }
}
