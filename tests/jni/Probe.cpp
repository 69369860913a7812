// What the Java test cannot do by itself: make an offscreen surface, read its pixels, and use the bridge directly.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "common/device/JavaClasses.h"
#include "common/device/JavaMethods.h"
#include "common/text/Encoding.h"
#include "jni/JniBridge.h"
#include "jni/JniValues.h"

#define PROBE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_veziv_test_Probe_##name

namespace {

/// An empty value of the type that a prototype writes as `letter`: S, I, Z, V or [ (for byte[]).
engine::JavaValue emptyOf(char letter) {
    switch (letter) {
        case 'S': return std::string();
        case 'I': return 0;
        case 'Z': return false;
        case '[': return engine::JavaBytes();
        default: return std::monostate();
    }
}

/// The types of the arguments and then that of the result, each as its first letter.
std::string typesOf(std::string_view prototype) {
    std::string types;
    for (const char letter : prototype.substr(prototype.find('('))) {
        if (letter != '(' && letter != ')' && letter != 'B') types += letter;
    }
    return types;
}

/// Calls the method with empty arguments; false when the call did not go through.
bool callWithEmptyArguments(const Java::Method& method) {
    const std::string types = typesOf(method.prototype);
    std::vector<engine::JavaValue> arguments;
    for (const char letter : std::string_view(types).substr(0, types.size() - 1)) arguments.push_back(emptyOf(letter));
    const std::string_view name = method.prototype.substr(0, method.prototype.find('('));
    return method.target.invoke(name, std::move(arguments), emptyOf(types.back())).has_value();
}

jobjectArray newTexts(JNIEnv* env, const std::vector<std::string>& texts) {
    const jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(texts.size()), env->FindClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const jstring text = Jni::newText(env, texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        env->DeleteLocalRef(text);
    }
    return array;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    static JniBridge bridge(machine);
    engine::JavaBridge::install(&bridge);
    return JniBridge::kVersion;
}

PROBE(jboolean, replaceContext)(JNIEnv*, jclass, jint width, jint height) {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr)) return false;
    if (const EGLContext old = eglGetCurrentContext()) {
        eglDestroySurface(display, eglGetCurrentSurface(EGL_DRAW));
        eglDestroyContext(display, old);
    }

    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_ALPHA_SIZE, 8, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) return false;
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    return eglMakeCurrent(display, surface, surface, eglCreateContext(display, config, EGL_NO_CONTEXT, version));
}

PROBE(jbyteArray, readPixels)(JNIEnv* env, jclass, jint width, jint height) {
    std::string pixels(static_cast<std::size_t>(width) * height * 4, '\0');
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return Jni::newBytes(env, pixels);
}

PROBE(jboolean, sendCreateRole)(JNIEnv*, jclass) {
    return Java::kActivity.call("sendCreateRole", "玩家😀", std::string_view("a\0b", 3));
}

PROBE(jboolean, callMissingClass)(JNIEnv*, jclass) {
    return engine::JavaTarget{"com/tamrel/durnhold/Missing"}.call("share", "", "", 0);
}

PROBE(jboolean, callMissingMethod)(JNIEnv*, jclass) {
    return Java::kMain.call("noSuchMethod");
}

PROBE(jobjectArray, javaMethods)(JNIEnv* env, jclass) {
    std::vector<std::string> prototypes;
    for (const Java::Method& method : Java::kMethods) prototypes.emplace_back(method.prototype);
    return newTexts(env, prototypes);
}

PROBE(jobjectArray, callEveryJavaMethod)(JNIEnv* env, jclass) {
    std::vector<std::string> failed;
    for (const Java::Method& method : Java::kMethods) {
        if (!callWithEmptyArguments(method))
            failed.push_back(std::string(method.target.className) + "." + std::string(method.prototype));
    }
    return newTexts(env, failed);
}

PROBE(jstring, fromGbk)(JNIEnv* env, jclass, jbyteArray gbk) {
    return Jni::newText(env, Utilities::GBKToUTF8(Jni::readBytes(env, gbk)));
}
