// The command line of the desktop program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

struct Options {
    static constexpr int kBadUsage = 2;

    /// The program is to print `text` and end.
    struct Exit {
        int status;
        std::string text;
    };

    static std::variant<Options, Exit> parse(int argc, const char* const* argv);

    engine::Size size{1136, 640};
    std::string dataFolder;
    std::string settingsFile;
    std::string webUrl;
    std::optional<std::uint32_t> seed;
    bool headless = false;
    bool drive = false;
    /// The stand-in's player has never logged in, and is offered the tutorial.
    bool newPlayer = false;
};
