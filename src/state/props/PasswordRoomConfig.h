// The choices that the dialog for creating a password room offers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct stRoomTypeName {
    std::uint32_t type = 0;
    std::string name;
};

/// A range of buy-ins, in blinds.
struct stBringInfo {
    std::uint64_t minMulti = 0;
    std::uint64_t maxMulti = 0;
};

struct stRoomType {
    std::uint32_t roomType = 0;
    std::string name;
    std::uint64_t preChip = 0;
};

struct PasswordRoomConfig {
    /// A section that is missing leaves its list empty.
    static PasswordRoomConfig parse(std::string_view xml);

    std::vector<stRoomTypeName> roomTypeNames;
    std::vector<std::uint32_t> smallBlinds;
    std::vector<stBringInfo> carryRanges;
    std::vector<stRoomType> roomTypes;
};
