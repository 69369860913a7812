package com.veziv.engine;

/** Runs the game. All but nativeSetUp must be called on the thread that owns the OpenGL ES 2 context. */
public final class GameEngine {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final float FRAME_SECONDS = 1f / 26;

    static {
        System.loadLibrary("veziv");
    }

    private GameEngine() {}

    /** Before any other native call. The settings file may be null. Returns null, or what is wrong. */
    public static native String nativeSetUp(String bundleFolder, String dataFolder, String settingsFile);

    /** Whenever a context has been made: the first call launches the game, a later one restores its graphics. */
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    /** Runs and draws one frame; seconds have passed since the previous one. */
    public static native void nativeRender(float seconds);

    public static native void nativePause();
    public static native void nativeResume();
    /** Ends the game's threads. It cannot be launched again in this process. */
    public static native void nativeShutDown();

    /** The fingers that have changed, in pixels from the surface's top-left corner. */
    public static native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);
    public static native void nativeBackKey();
    public static native void nativeMenuKey();

    /** A line feed is the Enter key. */
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    /** What the field that is being edited shows. */
    public static native String nativeEditedText();
    public static native void nativeKeyboardShown(int topPixel, float slideSeconds);
    public static native void nativeKeyboardHidden(float slideSeconds);
    /** The player has closed the keyboard without Enter. */
    public static native void nativeKeyboardDismissed();
}
