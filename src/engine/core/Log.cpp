/*
 * Drops lines below the threshold, formats the rest before taking the lock, then hands them over
 * under the mutex, so that lines from several threads reach the sink one at a time.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
};

Output& output() {
    static auto* instance = new Output;
    return *instance;
}

std::atomic<Level> g_threshold = Level::Info;

}  // namespace

void setSink(Sink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void setThreshold(Level level) {
    g_threshold = level;
}

bool isEnabled(Level level) {
    return level >= g_threshold.load(std::memory_order_relaxed);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    if (!isEnabled(level)) return;
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());

    // Held while the sink runs, so a sink must not call setSink() or write an enabled line itself:
    // the mutex is not recursive.
    const std::lock_guard lock(output().mutex);
    if (output().sink) {
        output().sink(level, line);
    } else {
        writeToStandardError(level, line);
    }
}

void writeToStandardError(Level level, std::string_view line) {
    // Indexed by Level, so the order must match the enum's.
    static constexpr std::array kNames{"debug", "info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", kNames[static_cast<size_t>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace engine::log
