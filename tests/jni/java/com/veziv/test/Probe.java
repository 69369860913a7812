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
    static native boolean callMissingClass();
    static native boolean callMissingMethod();
    /** The prototypes of every Java method that the game may call, with "S" for a String. */
    static native String[] javaMethods();
    /** Calls each of them once with empty arguments, and gives those that could not be called. */
    static native String[] callEveryJavaMethod();
    static native String fromGbk(byte[] gbk);
}
