/*
 * Turns the text about password rooms into four lists, one for each section, with the items in the
 * order of the text.
 */
#include "state/props/PasswordRoomConfig.h"

#include "state/config/ConfigFile.h"

namespace {
constexpr std::size_t kNameBytes = 31;
}

PasswordRoomConfig PasswordRoomConfig::parse(std::string_view xml) {
    const auto root = ConfigFile::kPasswordRooms.parse(xml);
    // The same element name, item, stands in every section, so the section name decides which
    // attributes are read.
    const auto items = [&](std::string_view section) { return root.child(section).children("item"); };

    // Built from nothing on each call, so a caller that assigns the result, as
    // PropManager::parseConfig does, replaces all four lists and keeps no old choices.
    PasswordRoomConfig config;
    for (const auto& item : items("roomcc")) {
        config.roomTypeNames.push_back({item.number<std::uint32_t>("type"), fittedText(item, "ccname", kNameBytes)});
    }
    for (const auto& item : items("smallblind"))
        config.smallBlinds.push_back(item.number<std::uint32_t>("small_blind"));
    for (const auto& item : items("bring")) {
        config.carryRanges.push_back({item.number<std::uint64_t>("minMulti"), item.number<std::uint64_t>("maxMulti")});
    }
    for (const auto& item : items("roomtype")) {
        config.roomTypes.push_back({item.number<std::uint32_t>("room_Type"), fittedText(item, "type_name", kNameBytes),
                                    item.number<std::uint64_t>("prechip")});
    }
    return config;
}
