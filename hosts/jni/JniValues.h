// Texts and arrays between Java and C++. A null reference reads as empty.
// Texts cross as UTF-16, because JNI's own "UTF" writes an emoji in a form that is not UTF-8.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace Jni {

std::string readText(JNIEnv* env, jstring text);
std::vector<std::string> readTexts(JNIEnv* env, jobjectArray texts);
std::string readBytes(JNIEnv* env, jbyteArray bytes);
std::vector<jint> readInts(JNIEnv* env, jintArray numbers);
std::vector<jfloat> readFloats(JNIEnv* env, jfloatArray numbers);

/// Local references; null, with an exception pending, when Java is out of memory.
jstring newText(JNIEnv* env, std::string_view text);
jbyteArray newBytes(JNIEnv* env, std::string_view bytes);

}  // namespace Jni
