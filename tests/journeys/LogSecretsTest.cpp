// The search that ends every journey.

#include "support/LogSecrets.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/config/Settings.h"

namespace {

TEST(LogSecrets, APasswordIsFoundAloneAndNotInsideAnotherWordOrNumber) {
    struct Case {
        const char* text;
        bool holds;
    };
    // The stand-ins' listed room has the password 123 and their player 123,456 chips: the amount is not the password.
    const Case cases[] = {
        {"password 123 sent", true}, {"123", true},    {"(123)", true},          {"room 123.", true},
        {"pw=123,", true},           {"12345", false}, {"chips 123,456", false}, {"balance 1,123", false},
        {"v1.123.4", false},         {"a123", false},  {"123b", false}};
    for (const Case& c : cases) EXPECT_EQ(LogSecrets::holdsWord(c.text, "123"), c.holds) << c.text;
}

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
