/*
 * Turns the command line into an Options value, or into an Exit with the text to print and the
 * status to end with. The defaults are in place before any argument is read, and a callback
 * replaces one only when its option is given. The helpers report a bad value by throwing the
 * library's own validation error, so it takes the same way out as an unknown option.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"

namespace {

constexpr int kSmallestSide = 160;

// A part that is no number counts as 0, so one range check also refuses malformed text. "1136x640"
// splits at 4 into 1136 and 640; "1136" has no cross, which leaves an empty height, and 0 is below
// the smallest side.
engine::Size parseSize(std::string_view text) {
    const std::size_t cross = std::min(text.find('x'), text.size());
    const int width = engine::parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = engine::parseNumber<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > engine::Image::kMaxSide) {
        throw CLI::ValidationError("--size", fmt::format("{} is not WIDTHxHEIGHT with sides from {} to {}", text,
                                                         kSmallestSide, engine::Image::kMaxSide));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::uint32_t parseSeed(std::string_view text) {
    if (const auto seed = engine::parseNumber<std::uint32_t>(text)) return *seed;
    throw CLI::ValidationError("--seed", fmt::format("{} is not a whole number from 0 to {}", text, UINT32_MAX));
}

std::string parseUrl(const std::string& text) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme) && text.size() > scheme.size()) return text;
    }
    throw CLI::ValidationError("--web", text + " is not an http:// or https:// URL");
}

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. Without a HOME the folder lies
    // under the current one.
    if (data && *data == '/') return fmt::format("{}/veziv", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/veziv", home && *home ? home : ".");
}

}  // namespace

std::variant<Options, Options::Exit> Options::parse(int argc, const char* const* argv) {
    Options options{.dataFolder = defaultDataFolder()};
    CLI::App app("Veziv Hold'em. The mouse is the finger and Esc is the back key.", "veziv");
    using Text = const std::string&;
    const auto add = [&](Text name, Text value, Text help, const std::function<void(Text)>& take) {
        app.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--size", "WxH", "Size of the window (default 1136x640)", [&](Text text) { options.size = parseSize(text); });
    add("--data-dir", "DIR", "Where saved data goes (default $XDG_DATA_HOME/veziv)",
        [&](Text text) { options.dataFolder = text; });
    add("--settings", "FILE", "Hosts, keys, salt and channel; see docs/settings.md",
        [&](Text text) { options.settingsFile = text; });
    add("--web", "URL", "Use this web server for every host", [&](Text text) { options.webUrl = parseUrl(text); });
    add("--seed", "N", "Seed of the random generator", [&](Text text) { options.seed = parseSeed(text); });
    app.add_flag("--headless", options.headless, "Run without a display and without sound");
    app.add_flag("--drive", options.drive, "Take commands from standard input; see docs/driver.md");
    app.add_flag("--new-player", options.newPlayer,
                 "Log in to the stand-in servers as a player who is new to the game");
    try {
        // The callbacks run in here, and what they throw lands in the handlers below. CallForHelp
        // derives from CLI::Error, so its handler must stand first, or --help would end as bad
        // usage.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Exit{EXIT_SUCCESS, app.help()};
    } catch (const CLI::Error& error) {
        return Exit{kBadUsage, fmt::format("{} (try --help)", error.what())};
    }
    return options;
}
