package com.veziv.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The calls that the game has made, each as "method[arguments]". Game thread only. */
public final class Calls {
    static final List<String> made = new ArrayList<>();
    /** The same, each as "method/number of arguments". */
    static final List<String> shapes = new ArrayList<>();

    private Calls() {}

    public static void note(String method, Object... arguments) {
        made.add(method + Arrays.toString(arguments));
        shapes.add(method + "/" + arguments.length);
    }

    static void clear() {
        made.clear();
        shapes.clear();
    }
}
