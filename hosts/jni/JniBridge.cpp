#include "jni/JniBridge.h"

#include "engine/core/Log.h"
#include "jni/JniValues.h"

using engine::JavaBytes;
using engine::JavaCall;
using engine::JavaValue;

namespace {

/// The classes, the receiver, the result and an exception with its text.
constexpr jint kReferencesBesidesArguments = 8;

/// A method with the object that it is called on; without an object it is static.
struct Method {
    jclass type = nullptr;
    jobject object = nullptr;
    jmethodID id = nullptr;
};

// Each step below stops at the first Java exception and leaves it pending.

Method findMethod(JNIEnv* env, const JavaCall& call) {
    const jclass type = env->FindClass(call.className.c_str());
    if (!type) return {};
    if (call.objectGetter.empty())
        return {type, nullptr, env->GetStaticMethodID(type, call.method.c_str(), call.signature().c_str())};

    const jmethodID getter = env->GetStaticMethodID(type, call.objectGetter.c_str(), "()Ljava/lang/Object;");
    if (!getter) return {};
    const jobject object = env->CallStaticObjectMethod(type, getter);
    if (env->ExceptionCheck() || !object) return {};
    return {type, object, env->GetMethodID(env->GetObjectClass(object), call.method.c_str(), call.signature().c_str())};
}

jvalue toJava(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = Jni::newText(env, *text)};
    return {.l = Jni::newBytes(env, std::get<JavaBytes>(value).bytes)};
}

JavaValue run(JNIEnv* env, const Method& method, const jvalue* arguments, const JavaValue& resultType) {
    const auto call = [&](auto onObject, auto onClass) {
        return method.object ? (env->*onObject)(method.object, method.id, arguments)
                             : (env->*onClass)(method.type, method.id, arguments);
    };
    if (std::holds_alternative<std::monostate>(resultType)) {
        call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return {};
    }
    if (std::holds_alternative<bool>(resultType))
        return call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    if (std::holds_alternative<int>(resultType)) return call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);

    const jobject result = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
    if (env->ExceptionCheck()) return {};
    if (std::holds_alternative<std::string>(resultType)) return Jni::readText(env, static_cast<jstring>(result));
    return JavaBytes{Jni::readBytes(env, static_cast<jbyteArray>(result))};
}

std::optional<JavaValue> attempt(JNIEnv* env, const JavaCall& call) {
    const Method method = findMethod(env, call);
    if (!method.id) return std::nullopt;
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(toJava(env, argument));
        if (env->ExceptionCheck()) return std::nullopt;
    }
    JavaValue result = run(env, method, arguments.data(), call.resultType);
    return env->ExceptionCheck() ? std::nullopt : std::optional(std::move(result));
}

/// Clears the pending exception and describes it.
std::string takeFailure(JNIEnv* env) {
    const jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return "there is no object to call";
    env->ExceptionClear();
    const jmethodID toString = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    if (!env->ExceptionCheck()) return Jni::readText(env, static_cast<jstring>(text));
    env->ExceptionClear();
    return "an exception that cannot describe itself";
}

void logSkipped(const JavaCall& call, std::string_view reason) {
    engine::log::warning("skipped the Java call {}.{}{}: {}", call.className, call.method, call.signature(), reason);
}

}  // namespace

std::optional<JavaValue> JniBridge::invoke(const JavaCall& call) {
    JNIEnv* env = nullptr;
    if (m_machine->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) {
        logSkipped(call, "this is no Java thread");
        return std::nullopt;
    }
    // A frame of the game may make any number of calls before it returns to Java, so each frees its own references.
    if (env->PushLocalFrame(kReferencesBesidesArguments + static_cast<jint>(call.arguments.size())) != JNI_OK) {
        logSkipped(call, takeFailure(env));
        return std::nullopt;
    }
    std::optional<JavaValue> result = attempt(env, call);
    if (!result) logSkipped(call, takeFailure(env));
    env->PopLocalFrame(nullptr);
    return result;
}
