// The XML files that the stores download: where each lies, the tag that routes its answer, and its root element.
#pragma once

#include <string_view>

#include "engine/io/XmlElement.h"

struct ConfigFile {
    enum class Server { Config, Resources };

    Server server;
    std::string_view path;
    std::string_view tag;
    std::string_view root;  ///< Empty when any name will do.

    void request() const;
    /// The root element of a downloaded text; absent, with a line in the log, for anything else.
    engine::XmlElement parse(std::string_view text) const;

    static const ConfigFile kRooms, kPasswordRooms, kMasterLevels, kSlotMachine, kVipLevels, kProps, kActivities,
        kMttMatches, kSngMatches, kExchange, kAchievements;
};

/// As many whole characters of the attribute as fit `bytes`.
std::string fittedText(const engine::XmlElement& element, const char* attribute, std::size_t bytes);
