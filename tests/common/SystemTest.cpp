#include "common/device/System.h"

#include <ifaddrs.h>
#include <netinet/in.h>

#include <fstream>
#include <set>

#include "desktop/java/JavaStandIn.h"

using testing::IsEmpty;

TEST(System, DigestsAndEncryptsAsOtherImplementationsDo) {
    EXPECT_EQ(System::getMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(System::getDESString("12345678"), "QeFtbJxvWp1qMfNc/tpMfw==");  // From openssl enc -des-cbc.
    EXPECT_EQ(System::getDESString(""), "");
}

TEST(System, AsksForTheMobileNetworkOnlyWithoutWifi) {
    // Without a Java side there is nobody to ask, and the answer is no network.
    EXPECT_FALSE(System::isNetAvailable());

    JavaStandIn java;
    EXPECT_TRUE(System::isNetAvailable());
    // The first answer was enough, so the mobile network was not asked about; only after a no does
    // that second call happen.
    EXPECT_THAT(java.callsOf("is3GAvailable"), IsEmpty());
    java.setNetworkAvailable(false);
    EXPECT_FALSE(System::isNetAvailable());
    EXPECT_EQ(java.callsOf("is3GAvailable").size(), 1u);
}

TEST(System, TheHardwareAddressIsThatOfARealInterface) {
    // The walk sees the interfaces that have an IPv4 address.
    std::set<std::string> withAddress;
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(getifaddrs(&interfaces), 0);
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may come without an address, so the pointer is tested before its family is
        // read.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) withAddress.insert(entry->ifa_name);
    }
    freeifaddrs(interfaces);
    std::vector<std::string> known;
    for (const auto& interface : std::filesystem::directory_iterator("/sys/class/net")) {
        const std::string name = interface.path().filename();
        if (name != "lo" && withAddress.contains(name))
            std::ifstream(interface.path() / "address") >> known.emplace_back();
    }

    const std::string address = System::getMacAddress();
    if (known.empty()) {
        EXPECT_EQ(address, "") << "only the loopback has an address";
    } else {
        EXPECT_THAT(address, testing::MatchesRegex(" ([0-9A-F]{2}:){5}[0-9A-F]{2}"));
        // The address starts with a space and has capital letters, while the system may write
        // small ones. The space is cut off and case ignored; the min keeps substr from throwing on
        // an empty address.
        EXPECT_THAT(known,
                    testing::Contains(testing::StrCaseEq(address.substr(std::min<std::size_t>(address.size(), 1)))));
    }
}
