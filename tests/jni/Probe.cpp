// What the Java test cannot do by itself: make an offscreen surface, read its pixels, and use the bridge directly.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "common/device/JavaClasses.h"
#include "common/text/Encoding.h"
#include "jni/JniBridge.h"
#include "jni/JniValues.h"

#define PROBE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_veziv_test_Probe_##name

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

PROBE(jboolean, shareToWeChat)(JNIEnv*, jclass) {
    return Java::kWeChat.call("share", "", "", 0);
}

PROBE(jstring, fromGbk)(JNIEnv* env, jclass, jbyteArray gbk) {
    return Jni::newText(env, Utilities::GBKToUTF8(Jni::readBytes(env, gbk)));
}
