package com.veziv.engine;

import com.veziv.test.Calls;

public final class GameDevices {
    public static void playMusic(String path, boolean loop) { Calls.note("playMusic", path, loop); }
    public static void stopMusic() { Calls.note("stopMusic"); }
    public static void pauseMusic() { Calls.note("pauseMusic"); }
    public static void resumeMusic() { Calls.note("resumeMusic"); }
    public static void setMusicVolume(int percent) { Calls.note("setMusicVolume", percent); }
    public static void setEffectsVolume(int percent) { Calls.note("setEffectsVolume", percent); }
    public static void stopEffect(int id) { Calls.note("stopEffect", id); }
    public static void stopAllEffects() { Calls.note("stopAllEffects"); }
    public static void pauseAllEffects() { Calls.note("pauseAllEffects"); }
    public static void resumeAllEffects() { Calls.note("resumeAllEffects"); }
    public static void releaseAudio() { Calls.note("releaseAudio"); }
    public static void openKeyboard() { Calls.note("openKeyboard"); }
    public static void closeKeyboard() { Calls.note("closeKeyboard"); }

    public static int playEffect(String path, boolean loop) {
        Calls.note("playEffect", path, loop);
        return 1;
    }
}
