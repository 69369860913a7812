#include "common/device/System.h"

#include <fmt/chrono.h>
#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/md5.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/config/Settings.h"
#include "common/device/JavaClasses.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::vector<ifreq> listInterfaces(int socket) {
    ifconf list{};
    std::vector<ifreq> interfaces;
    if (ioctl(socket, SIOCGIFCONF, &list) == 0) {
        interfaces.resize(list.ifc_len / sizeof(ifreq));
        list.ifc_req = interfaces.data();
        if (ioctl(socket, SIOCGIFCONF, &list) == 0) {
            interfaces.resize(std::min(interfaces.size(), list.ifc_len / sizeof(ifreq)));
            return interfaces;
        }
    }
    engine::log::warning("ioctl SIOCGIFCONF error!");
    return {};
}

std::string firstHardwareAddress(int socket) {
    constexpr std::size_t kAddressBytes = 6;
    for (ifreq& interface : listInterfaces(socket)) {
        if (std::string_view(interface.ifr_name) == "lo") continue;
        if (ioctl(socket, SIOCGIFHWADDR, &interface) == 0) {
            const std::span address(reinterpret_cast<const unsigned char*>(interface.ifr_hwaddr.sa_data),
                                    kAddressBytes);
            return fmt::format(" {:02X}", fmt::join(address, ":"));
        }
        engine::log::warning("ioctl(SIOCGIFHWADDR) error!");
    }
    return "";
}

std::string toBase64(std::span<const unsigned char> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t length = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &length, bytes.data(),
                          bytes.size());
    text.resize(length);
    return text;
}

std::optional<std::string> convertInJava(std::string_view method, std::string_view text) {
    const bool sameInBoth = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    if (sameInBoth) return std::string(text);
    auto converted = Java::kUtilities.ask<engine::JavaBytes>(method, engine::JavaBytes{std::string(text)});
    if (!converted || converted->bytes.empty()) return std::nullopt;
    return std::move(converted->bytes);
}

}  // namespace

namespace System {

std::int64_t getCurrTime() {
    return engine::Clock::unixSeconds();
}

std::string getSystemTime() {
    return fmt::format("{:%H:%M}", fmt::localtime(static_cast<std::time_t>(getCurrTime())));
}

float getSoftKeyboardHeight() {
    constexpr float kLowWindow = 320;
    const float height = engine::windowSize().height;
    return height * (height > kLowWindow ? 0.72f : 0.85f);
}

float getTextHeight(std::string_view text, float fontSize, float width) {
    const auto label = engine::make<engine::Label>(text, fontSize);
    label->setWrapWidth(width);
    return label->height();
}

bool isWIFIEnabled() {
    return Java::kMain.ask<bool>("isWifiAvailable").value_or(false);
}

bool is3GEnabled() {
    return Java::kMain.ask<bool>("is3GAvailable").value_or(false);
}

bool isNetAvailable() {
    return isWIFIEnabled() || is3GEnabled();
}

std::string getMacAddress() {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        engine::log::warning("Could not obtain socket!");
        return "";
    }
    std::string address = firstHardwareAddress(probe);
    close(probe);
    return address;
}

std::string getUniqueID() {
    return getMacAddress();
}

std::string getMD5String(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    mbedtls_md5_ret(bytesOf(text), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string getDESString(std::string_view text) {
    constexpr std::size_t kBlock = 8;
    if (text.empty()) return "";
    const std::size_t padding = kBlock - text.size() % kBlock;
    const std::string plain = std::string(text).append(padding, static_cast<char>(padding));

    const unsigned char* secret = bytesOf(Settings::shared()->deviceKey);
    std::array<unsigned char, kBlock> vector{};
    std::copy_n(secret, kBlock, vector.begin());
    std::vector<unsigned char> cipher(plain.size());
    mbedtls_des_context des;
    mbedtls_des_init(&des);
    mbedtls_des_setkey_enc(&des, secret + kBlock);
    mbedtls_des_crypt_cbc(&des, MBEDTLS_DES_ENCRYPT, plain.size(), vector.data(), bytesOf(plain), cipher.data());
    mbedtls_des_free(&des);
    return toBase64(cipher);
}

std::optional<std::string> iconv_code(std::string_view from, std::string_view to, std::string_view text) {
    if (from == "GBK" && to == "UTF-8") return convertInJava("convertGBKToUTF8", text);
    if (from == "UTF-8" && to == "GBK") return convertInJava("convertUTF8ToGBK", text);
    return std::nullopt;
}

void shutDown() {
    Java::kUtilities.call("shutDown");
}

}  // namespace System
