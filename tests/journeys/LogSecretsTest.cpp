// The search that ends every journey.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/config/Settings.h"
#include "support/LogSecrets.h"

namespace {

std::string inHex(std::string_view bytes, std::string_view digit) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format(fmt::runtime(digit), byte);
    return hex;
}

/// The keys are bytes that are no text, so a line that gives one away shows it as the settings file does.
TEST(LogSecrets, FindsAKeyShownInHexadecimal) {
    const Settings& settings = *Settings::shared();
    const std::string_view deviceKey = settings.deviceKey;
    for (const std::string& shown : {inHex(settings.transportKey, "{:02x}"), inHex(settings.loginSalt, "{:02X}"),
                                     inHex(deviceKey.substr(8), "{:02x}")}) {
        const std::string log = fmt::format("sealing with {}\n", shown);
        EXPECT_NONFATAL_FAILURE(LogSecrets::expectNoneIn(log, LogSecrets::settingsSecrets(), {}), "gives away");
    }
}

}  // namespace
