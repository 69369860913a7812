#include "common/device/System.h"

#include <fstream>

#include "desktop/java/JavaStandIn.h"

using testing::IsEmpty;

TEST(System, DigestsAndEncryptsAsOtherImplementationsDo) {
    EXPECT_EQ(System::getMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(System::getDESString("12345678"), "QeFtbJxvWp1qMfNc/tpMfw==");  // From openssl enc -des-cbc.
    EXPECT_EQ(System::getDESString(""), "");
}

TEST(System, AsksForTheMobileNetworkOnlyWithoutWifi) {
    EXPECT_FALSE(System::isNetAvailable());

    JavaStandIn java;
    EXPECT_TRUE(System::isNetAvailable());
    EXPECT_THAT(java.callsOf("is3GAvailable"), IsEmpty());
    java.setNetworkAvailable(false);
    EXPECT_FALSE(System::isNetAvailable());
    EXPECT_EQ(java.callsOf("is3GAvailable").size(), 1u);
}

TEST(System, TheHardwareAddressIsThatOfARealInterface) {
    std::string address = System::getMacAddress();
    if (address.empty()) GTEST_SKIP() << "this machine has only the loopback";
    EXPECT_THAT(address, testing::MatchesRegex(" ([0-9A-F]{2}:){5}[0-9A-F]{2}"));

    std::vector<std::string> known;
    for (const auto& interface : std::filesystem::directory_iterator("/sys/class/net")) {
        if (interface.path().filename() != "lo") std::ifstream(interface.path() / "address") >> known.emplace_back();
    }
    EXPECT_THAT(known, testing::Contains(testing::StrCaseEq(address.substr(1))));
}
