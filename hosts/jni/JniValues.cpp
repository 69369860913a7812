#include "jni/JniValues.h"

#include "common/text/Encoding.h"

namespace {

template <class Element, class Array>
std::vector<Element> readArray(JNIEnv* env, Array array, void (JNIEnv::*copy)(Array, jsize, jsize, Element*)) {
    std::vector<Element> elements(array ? env->GetArrayLength(array) : 0);
    if (!elements.empty()) (env->*copy)(array, 0, static_cast<jsize>(elements.size()), elements.data());
    return elements;
}

}  // namespace

namespace Jni {

std::string readText(JNIEnv* env, jstring text) {
    if (!text) return "";
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Utilities::UTF16ToUTF8(units);
}

std::vector<std::string> readTexts(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> read(texts ? env->GetArrayLength(texts) : 0);
    for (jsize i = 0; i < std::ssize(read); ++i) {
        const jobject text = env->GetObjectArrayElement(texts, i);
        read[i] = readText(env, static_cast<jstring>(text));
        env->DeleteLocalRef(text);
    }
    return read;
}

std::string readBytes(JNIEnv* env, jbyteArray bytes) {
    const std::vector<jbyte> read = readArray(env, bytes, &JNIEnv::GetByteArrayRegion);
    return {read.begin(), read.end()};
}

std::vector<jint> readInts(JNIEnv* env, jintArray numbers) {
    return readArray(env, numbers, &JNIEnv::GetIntArrayRegion);
}

std::vector<jfloat> readFloats(JNIEnv* env, jfloatArray numbers) {
    return readArray(env, numbers, &JNIEnv::GetFloatArrayRegion);
}

jstring newText(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utilities::UTF8ToUTF16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jbyteArray newBytes(JNIEnv* env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = env->NewByteArray(length);
    if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

}  // namespace Jni
