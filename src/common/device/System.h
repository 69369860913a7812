// What the game can ask of the device: time, network, identity, digests and the conversion of GBK.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace System {

constexpr std::string_view getSystemVersion() {
    return "1.0.0";
}
constexpr std::string_view getAppVersion() {
    return "1.0.0";
}
constexpr std::string_view getAppName() {
    return "Tamrel游戏";
}
constexpr std::string_view getDeviceModel() {
    return "Android";
}
constexpr std::string_view getResolutionID() {
    return "800480";
}
constexpr int getDeviceType() {
    return 1;
}
constexpr int getComfromID() {
    return 1;
}
constexpr float getBatteryLevel() {
    return 1;
}

/// Wall-clock seconds since 1970.
std::int64_t getCurrTime();
/// The local time as "HH:MM".
std::string getSystemTime();

/// An estimate, in design units.
float getSoftKeyboardHeight();
/// The height of the text when it is wrapped to `width`; 0 does not wrap.
float getTextHeight(std::string_view text, float fontSize, float width);

bool isWIFIEnabled();
bool is3GEnabled();
bool isNetAvailable();

/// A blank and then "00:11:22:AA:BB:CC", of the first interface besides the loopback; empty without one.
std::string getMacAddress();
std::string getUniqueID();

/// 32 lower-case hexadecimal digits.
std::string getMD5String(std::string_view text);
/// The text under DES-CBC with the device key of the settings, in base64.
std::string getDESString(std::string_view text);

/// Converts "GBK" to "UTF-8" or back. Nothing for another pair, or when the Java side cannot do it.
std::optional<std::string> iconv_code(std::string_view from, std::string_view to, std::string_view text);

/// Asks the Java side to end the app.
void shutDown();

}  // namespace System
