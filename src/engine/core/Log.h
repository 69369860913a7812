// The log. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level {
    Debug,
    Info,
    Warning,  ///< Bad input from a server, a file or the player.
    Error,    ///< A fault of the game or its package, such as a missing picture.
};

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines to `sink`; an empty one restores standard error.
void setSink(Sink sink);
/// Lines below `level` are dropped before they are formatted. The default is Info.
void setThreshold(Level level);
bool isEnabled(Level level);
void write(Level level, fmt::string_view format, fmt::format_args args);
void writeToStandardError(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, const Args&... args) {
    if (isEnabled(Level::Debug)) write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, const Args&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, const Args&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, const Args&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::log
