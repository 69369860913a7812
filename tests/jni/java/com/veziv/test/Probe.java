package com.veziv.test;

/** See Probe.cpp. */
final class Probe {
    static {
        System.loadLibrary("jni_probe");
    }

    private Probe() {}

    /** Destroys the current context, if any, and makes a new one current. */
    static native boolean replaceContext(int width, int height);
    /** Red, green, blue and alpha, bottom row first. */
    static native byte[] readPixels(int width, int height);

    static native boolean sendCreateRole();
    static native boolean shareToWeChat();
    static native String fromGbk(byte[] gbk);
}
