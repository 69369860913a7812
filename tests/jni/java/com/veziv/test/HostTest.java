package com.veziv.test;

import static com.veziv.engine.GameEngine.*;

import com.channel.GameLogin;
import com.channel.PlatformInterface;
import com.sun.net.httpserver.HttpServer;
import com.tamrel.durnhold.Durnhold;
import com.tamrel.durnhold.wxapi.WXEntryActivity;
import com.veziv.engine.GameEngine;
import com.vorn.VornCallBack;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

/** Plays an activity. Its frames take no game time unless a step says so, so nothing moves between two pictures. */
public final class HostTest {
    private static final int WIDTH = 852;
    private static final int HEIGHT = 480;

    private static final BlockingQueue<String> webRequests = new LinkedBlockingQueue<>();
    private static String bundle;

    public static void main(String[] arguments) {
        try {
            launch(arguments[0]);
            aDialogSurvivesAContextLossAndAnswersATouch();
            theKeyboardEditsAFieldOfTheLoginScene();
            textsFromJavaReachTheWeb();
            callbacksFromTwoThreadsAllArrive();
            theBridgeCarriesEveryKindOfValue();
            theLifeCycleReachesTheMusic();
            everyJavaMethodOfTheGameCanBeCalled();
            everyNativeIsBoundAndTakesEmptyArguments();
            nativeShutDown();
            checkCalled("releaseAudio[]");
            System.exit(0);
        } catch (Throwable failure) {
            failure.printStackTrace();
            Runtime.getRuntime().halt(1);
        }
    }

    private static void launch(String folder) throws Exception {
        bundle = folder + "/资源😀";
        String settings = folder + "/settings.json";
        check(nativeSetUp(bundle, folder, settings).contains("cannot be read"), "a missing settings file is reported");

        String server = "\"http://127.0.0.1:" + startWebServer() + "\"";
        String rows = "[" + String.join(",", Collections.nCopies(5, server)) + "]";
        Files.writeString(Path.of(settings), "{\"channelType\":10,\"channelHosts\":{\"public1\":" + server
                + "},\"resourceUrls\":" + rows + ",\"configUrls\":" + rows + "}");
        check(nativeSetUp(bundle, folder + "/data", settings) == null, "the set-up succeeds");

        // An activity reports things before it has a surface.
        nativeResume();
        onAnotherThread(VornCallBack::nativePaySuccess).join();
        check(Probe.replaceContext(WIDTH, HEIGHT), "there is a context");
        nativeInit(WIDTH, HEIGHT);
        frame();
        checkCalled("addUmengEvent[PaySuccess]");

        // The logo gives way, with music, as soon as the splash's sheet has loaded.
        while (Calls.made.stream().noneMatch(call -> call.startsWith("playMusic["))) nativeRender(0);
        frame();
    }

    private static void aDialogSurvivesAContextLossAndAnswersATouch() {
        // One network method throws and the other is missing, which brings up the dialog about the network.
        GameLogin.nativeLoginReslut(true, "");
        byte[] dialog = frame();
        int button = goldRow(dialog);
        check(button >= 0, "the dialog's gold button is drawn");

        check(Probe.replaceContext(WIDTH, HEIGHT), "there is a new context");
        nativeInit(WIDTH, HEIGHT);
        // The frames show nothing while the pictures on show are decoded again beside them, then the same picture.
        byte[] restored = frame();
        for (int frames = 1; frames < 2000 && !Arrays.equals(restored, dialog); frames++) restored = frame();
        check(Arrays.equals(restored, dialog), "the new context shows the same picture");

        tap(WIDTH / 2, button);
        check(!Arrays.equals(frame(), dialog), "the touch closes the dialog");
        checkCalled("playEffect[" + bundle + "/Sounds/effect/click.ogg, false]");
    }

    private static void theKeyboardEditsAFieldOfTheLoginScene() {
        final float pixelsPerPoint = HEIGHT / 640f;
        while (!Calls.made.contains("onGameLoginLoaded[]")) nativeRender(0.1f);
        tap(WIDTH / 2 + 156 * pixelsPerPoint, 150 * pixelsPerPoint);  // The phone login.
        tap(WIDTH / 2, HEIGHT / 2);  // Its password field.
        checkCalled("openKeyboard[]");

        nativeKeyboardShown(HEIGHT / 2, 0);
        nativeInsertText("密😀码😀");
        nativeDeleteBackward();
        check(nativeEditedText().equals("***"), "three hidden characters, not " + nativeEditedText());
        nativeInsertText("\n");
        nativeKeyboardHidden(0);
        checkCalled("closeKeyboard[]");
    }

    private static void textsFromJavaReachTheWeb() throws InterruptedException {
        Durnhold.hasRadio = true;
        GameLogin.nativeLoginReslut(true, null);
        // More photos than a native method may hold references.
        String[] photos = Collections.nCopies(100, "http://127.0.0.1/照片").toArray(new String[0]);
        VornCallBack.nativeLoginSuccess("1001", "名", "签", "城", 1, 0, 20, photos, photos, true, 0, "token", 0);
        VornCallBack.nativeLoadUserData(6, "", "1002", "名", "签", "城", 1, 0, 20, photos, null, false, "5", "6", true, 0);
        frame();
        checkCalled("onRequestFriendList[]");
        checkCalled("onRequestNearByList[0, 20]");

        String login = nextRequest("/vorn_sync_pfh_login.php");
        check(login.contains("&password=2330057987f8271e5d4df80f117ea60c&"), "the MD5 of 密😀码 is in " + login);
        check(login.endsWith("&nickname=玩家😀&usertoken=token&userAvatar=&userSex=1&channel=10&userAge=33"), login);
        for (String guest : List.of("1001", "1002")) {
            check(nextRequest("/accnt3rd_query.php").contains("vornid=" + guest), "guest " + guest + " is looked up");
        }
    }

    private static void callbacksFromTwoThreadsAllArrive() throws InterruptedException {
        final int each = 200;
        Calls.made.clear();
        Thread paying = onAnotherThread(() -> repeat(each, VornCallBack::nativePaySuccess));
        Thread failing = onAnotherThread(() -> repeat(each, VornCallBack::nativePayFail));
        while (paying.isAlive() || failing.isAlive()) nativeRender(0);
        frame();
        for (String event : List.of("addUmengEvent[PaySuccess]", "addUmengEvent[PayFail]")) {
            check(Collections.frequency(Calls.made, event) == each, event + " comes " + each + " times");
        }
    }

    private static void theBridgeCarriesEveryKindOfValue() throws Exception {
        check(!Probe.callMissingClass(), "a missing class is skipped");
        check(!Probe.callMissingMethod(), "a missing method is skipped");
        check(!Probe.sendCreateRole(), "a missing object is skipped");
        Durnhold.running = new Durnhold();
        check(Probe.sendCreateRole(), "the activity is called");
        checkCalled("sendCreateRole[玩家😀, a\0b]");
        check(Probe.fromGbk("德州扑克".getBytes("GBK")).equals("德州扑克"), "GBK is converted");
    }

    private static void theLifeCycleReachesTheMusic() {
        nativePause();
        checkCalled("pauseMusic[]");
        nativeResume();
        checkCalled("resumeMusic[]");
    }

    /** Each once, through the real bridge, so that -Xcheck:jni sees every signature. */
    private static void everyJavaMethodOfTheGameCanBeCalled() {
        Durnhold.running = new Durnhold();
        WXEntryActivity.running = new WXEntryActivity();
        Calls.clear();
        String[] failed = Probe.callEveryJavaMethod();
        check(failed.length == 0, "every Java method of the game can be called, but not " + Arrays.toString(failed));

        List<String> expected = new ArrayList<>();
        for (String prototype : Probe.javaMethods()) {
            String arguments = prototype.substring(prototype.indexOf('(') + 1, prototype.indexOf(')'));
            expected.add(prototype.substring(0, prototype.indexOf('(')) + "/" + arguments.replace("[", "").length());
        }
        List<String> made = new ArrayList<>(Calls.shapes);
        Collections.sort(expected);
        Collections.sort(made);
        check(made.equals(expected), "each method ran once with its arguments: " + made + " for " + expected);
        System.out.println("called the " + expected.size() + " Java methods of the game");
        Calls.clear();
    }

    /** Reports each as "called the native NAME", NAME as the library exports it. */
    private static void everyNativeIsBoundAndTakesEmptyArguments() throws ReflectiveOperationException {
        for (Class<?> type : List.of(GameEngine.class, GameLogin.class, PlatformInterface.class, VornCallBack.class)) {
            for (Method method : type.getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) continue;
                System.out.println("called the native Java_" + mangled(type.getName()) + "_" + mangled(method.getName()));
                if (method.getName().equals("nativeShutDown")) continue;  // It comes last, below.
                method.invoke(null, Arrays.stream(method.getParameterTypes())
                        .map(parameter -> Array.get(Array.newInstance(parameter, 1), 0)).toArray());
            }
        }
        nativeResume();
        frame();
    }

    /** As JNI writes a name in the symbol of a native method. */
    private static String mangled(String name) {
        return name.replace("_", "_1").replace('.', '_');
    }

    /** In pixels from the bottom left. */
    private static void tap(float x, float y) {
        for (int phase : new int[] {TOUCH_BEGAN, TOUCH_ENDED}) {
            nativeTouches(phase, new int[] {7}, new float[] {x}, new float[] {HEIGHT - y});
        }
        nativeRender(0);
    }

    private static byte[] frame() {
        nativeRender(0);
        return Probe.readPixels(WIDTH, HEIGHT);
    }

    /** A row, counted from the bottom, well inside the lowest gold shape on the middle column; -1 without one. */
    private static int goldRow(byte[] pixels) {
        final int thickerThanAHairline = 6;
        for (int row = 0, run = 0; row < HEIGHT; row++) {
            int at = (row * WIDTH + WIDTH / 2) * 4;
            run = (pixels[at] & 0xFF) > 180 && (pixels[at + 2] & 0xFF) < 120 ? run + 1 : 0;
            if (run == thickerThanAHairline) return row;
        }
        return -1;
    }

    private static int startWebServer() throws Exception {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> {
            String body = new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8);
            webRequests.add(exchange.getRequestURI() + " " + body);
            exchange.sendResponseHeaders(200, -1);
            exchange.close();
        });
        server.start();
        return server.getAddress().getPort();
    }

    private static String nextRequest(String path) throws InterruptedException {
        while (true) {
            String request = webRequests.take();
            if (request.startsWith(path)) return request;
        }
    }

    private static Thread onAnotherThread(Runnable work) {
        Thread thread = new Thread(work);
        thread.start();
        return thread;
    }

    private static void repeat(int times, Runnable work) {
        for (int i = 0; i < times; i++) work.run();
    }

    private static void checkCalled(String call) {
        check(Calls.made.contains(call), call + " is among " + Calls.made);
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected: " + what);
    }
}
