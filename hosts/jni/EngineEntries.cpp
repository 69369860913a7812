// The load entry and the natives of com.veziv.engine.GameEngine: set-up, frames, input, keyboard and life cycle.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "app/AppDelegate.h"
#include "common/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "jni/JavaDevices.h"
#include "jni/JniBridge.h"
#include "jni/JniValues.h"

// The virtual machine finds natives by this exact symbol, so the package, class and method names
// must match the Java side, and extern "C" keeps the name unmangled.
#define ENGINE_ENTRY(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_veziv_engine_GameEngine_##name

using engine::Director;
using engine::Keyboard;
using engine::TouchPhase;

namespace {

/// A frame after a stall counts as this long at most, so that animations and time-outs do not leap.
constexpr float kLongestFrameSeconds = 0.5f;
/// In the order of GameEngine's TOUCH_ constants.
constexpr TouchPhase kTouchPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

// Moves forward only. Nothing leads back from Ended, so the game cannot be launched again in the
// same process after a shutdown.
enum class Life { Loaded, SetUp, Running, Ended };

Life g_life = Life::Loaded;

/// No C++ exception may reach the virtual machine; Java gets one of its own.
void guarded(JNIEnv* env, const auto& work) {
    try {
        work();
    } catch (const std::exception& error) {
        engine::log::error("{}", error.what());
        // ThrowNew only marks the exception as pending, and Java sees it once the native returns.
        // If FindClass fails, it has left an exception of its own.
        if (const jclass type = env->FindClass("java/lang/IllegalStateException"))
            env->ThrowNew(type, "the game failed; see its log");
    }
}

/// An activity sends input and life-cycle calls before its surface exists too. They are dropped.
void whileRunning(JNIEnv* env, const auto& work) {
    if (g_life == Life::Running) guarded(env, work);
}

// At least one pixel each way, so that no size of zero or less reaches the engine.
engine::Size surfaceSize(jint width, jint height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

std::optional<std::string> setUp(const std::string& bundle, const std::string& data, const std::string& settings) {
    // Counts as success. The folders and settings of the first set-up stay in force.
    if (g_life != Life::Loaded) return std::nullopt;  // A new activity in the same process.
    std::error_code ignored;
    if (!std::filesystem::is_directory(bundle, ignored))
        return fmt::format("the bundle folder {} does not exist", bundle);
    // A problem returns before the state changes, so Java can call again with other arguments. An
    // empty settings path loads nothing.
    if (auto problem = settings.empty() ? std::nullopt : Settings::shared()->load(settings)) return problem;
    engine::Files::setBundleFolder(bundle);
    engine::Files::setWritableFolder(data);
    g_life = Life::SetUp;
    return std::nullopt;
}

void launch(engine::Size surface) {
    // guarded() turns this into the Java exception, as nativeInit calls launch() through it.
    if (g_life != Life::SetUp)
        throw std::logic_error("nativeInit needs a successful nativeSetUp and no nativeShutDown before it");
    // Audio and keyboard are both given this pointer, so it is never freed. Being static, it is
    // also reused if a launch fails and is tried again.
    static auto* devices = new JavaDevices;
    engine::Audio::install(devices);
    Keyboard::shared().install(devices);
    AppDelegate::launch(surface);
    // Set last, so a launch that throws leaves the state at SetUp and input and frames are still
    // dropped.
    g_life = Life::Running;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // The virtual machine calls this when it loads the library, before the natives below can run.
    // The bridge is never freed.
    static auto* bridge = new JniBridge(machine);
    engine::JavaBridge::install(bridge);
    return JniBridge::kVersion;
}

ENGINE_ENTRY(jstring, nativeSetUp)
(JNIEnv* env, jclass, jstring bundleFolder, jstring dataFolder, jstring settingsFile) {
    std::optional<std::string> problem;
    guarded(env, [&] {
        problem =
            setUp(Jni::readText(env, bundleFolder), Jni::readText(env, dataFolder), Jni::readText(env, settingsFile));
    });
    // Null means success, but it is also returned when guarded() has caught an exception. Java
    // then gets that exception instead of the value.
    return problem ? Jni::newText(env, *problem) : nullptr;
}

ENGINE_ENTRY(void, nativeInit)(JNIEnv* env, jclass, jint width, jint height) {
    guarded(env, [&] {
        // Another call while the game runs means that the graphics context is new. The game is
        // kept and only reloads what it needs; the size passed here is not used then.
        g_life == Life::Running ? Director::shared().reloadAfterContextLoss() : launch(surfaceSize(width, height));
    });
}

ENGINE_ENTRY(void, nativeResize)(JNIEnv* env, jclass, jint width, jint height) {
    whileRunning(env, [&] { Director::shared().setSurfaceSize(surfaceSize(width, height)); });
}

ENGINE_ENTRY(void, nativeRender)(JNIEnv* env, jclass, jfloat seconds) {
    whileRunning(env, [&] {
        // A stall of 3 seconds counts as 0.5. Zero, negative and NaN times fail the comparison and
        // count as 0, so time never runs backwards.
        Director::shared().update(seconds > 0 ? std::min(seconds, kLongestFrameSeconds) : 0);
        Director::shared().draw();
    });
}

ENGINE_ENTRY(void, nativePause)(JNIEnv* env, jclass) {
    whileRunning(env, AppDelegate::enterBackground);
}

ENGINE_ENTRY(void, nativeResume)(JNIEnv* env, jclass) {
    whileRunning(env, [] {
        // A resume can also come without a pause before it, as when an activity first starts. Only
        // a paused game is brought back.
        if (Director::shared().isPaused()) AppDelegate::enterForeground();
    });
}

ENGINE_ENTRY(void, nativeShutDown)(JNIEnv* env, jclass) {
    whileRunning(env, AppDelegate::shutDown);
    // Set in each case, even if the game never ran or its shutdown failed, so later calls are
    // dropped.
    g_life = Life::Ended;
}

ENGINE_ENTRY(void, nativeTouches)
(JNIEnv* env, jclass, jint phase, jintArray fingerIds, jfloatArray fingerXs, jfloatArray fingerYs) {
    // Checked before it is used as an index. ssize() is signed, like the phase, so the comparison
    // is too.
    if (phase < 0 || phase >= std::ssize(kTouchPhases)) return;
    whileRunning(env, [&] {
        const auto ids = Jni::readInts(env, fingerIds);
        const auto xs = Jni::readFloats(env, fingerXs);
        const auto ys = Jni::readFloats(env, fingerYs);
        // As long as the shortest of the three arrays, so that unequal lengths cannot lead to a
        // read past an end.
        std::vector<engine::InputDispatcher::Finger> fingers(std::min({ids.size(), xs.size(), ys.size()}));
        for (std::size_t i = 0; i < fingers.size(); ++i)
            fingers[i] = {ids[i], Director::shared().toDesign({xs[i], ys[i]})};
        Director::shared().input().touches(kTouchPhases[phase], fingers);
    });
}

ENGINE_ENTRY(void, nativeBackKey)(JNIEnv* env, jclass) {
    whileRunning(env, [] { Director::shared().input().backKey(); });
}

ENGINE_ENTRY(void, nativeMenuKey)(JNIEnv* env, jclass) {
    whileRunning(env, [] { Director::shared().input().menuKey(); });
}

ENGINE_ENTRY(void, nativeInsertText)(JNIEnv* env, jclass, jstring text) {
    whileRunning(env, [&] { Keyboard::shared().typed(Jni::readText(env, text)); });
}

ENGINE_ENTRY(void, nativeDeleteBackward)(JNIEnv* env, jclass) {
    whileRunning(env, [] { Keyboard::shared().backspacePressed(); });
}

ENGINE_ENTRY(jstring, nativeEditedText)(JNIEnv* env, jclass) {
    const Keyboard::Client* field = Keyboard::shared().client();
    // Java gets an empty text, not null, when no field is being edited.
    return Jni::newText(env, field ? field->editedText() : "");
}

ENGINE_ENTRY(void, nativeKeyboardShown)(JNIEnv* env, jclass, jint topPixel, jfloat slideSeconds) {
    whileRunning(env, [&] {
        // Java measures the keyboard's top edge in pixels. Its y in design coordinates serves as
        // the height of a rectangle that starts at 0, 0 and spans the window's width.
        const float height = Director::shared().toDesign({0, static_cast<float>(topPixel)}).y;
        Keyboard::shared().shown({0, 0, engine::windowSize().width, height}, slideSeconds);
    });
}

ENGINE_ENTRY(void, nativeKeyboardHidden)(JNIEnv* env, jclass, jfloat slideSeconds) {
    whileRunning(env, [&] { Keyboard::shared().hidden(slideSeconds); });
}

ENGINE_ENTRY(void, nativeKeyboardDismissed)(JNIEnv* env, jclass) {
    whileRunning(env, [] { Keyboard::shared().dismissed(); });
}
