#include "support/LogSecrets.h"

#include <gtest/gtest.h>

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
