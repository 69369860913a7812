/*
 * Installs a log sink that keeps the lines in one shared record, with the errors apart, and lets
 * the test query them. start comes before the code under test, and finish sets the errors against
 * the texts given to expectError.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace LogWatch {
namespace {

using engine::log::Level;

struct Record {
    std::mutex mutex;
    std::vector<std::string> lines;
    // A set, so an error that repeats is reported once.
    std::set<std::string> errors;
    std::vector<std::string> expected;
};

Record& record() {
    // Never deleted, so a line logged while static objects are destroyed still has a record to go
    // to.
    static auto* instance = new Record;
    return *instance;
}

auto containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

void expectError(std::string_view text) {
    record().expected.emplace_back(text);
}

bool contains(std::string_view text) {
    return std::ranges::any_of(lines(), containing(text));
}

int count(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(lines(), containing(text)));
}

int unfilledCalls(std::string_view route) {
    return count(fmt::format("route {} is not filled", route));
}

std::vector<std::string> lines() {
    const std::lock_guard lock(record().mutex);
    return record().lines;
}

void start() {
    // Decides only what is printed; the record takes debug lines too.
    const Level printed = std::getenv("VEZIV_VERBOSE") ? Level::Debug : Level::Warning;
    engine::log::setThreshold(Level::Debug);
    engine::log::setSink([printed](Level level, std::string_view line) {
        if (level >= printed) engine::log::writeToStandardError(level, line);
        const std::lock_guard lock(record().mutex);
        record().lines.emplace_back(line);
        if (level == Level::Error) record().errors.emplace(line);
    });
}

void finish() {
    // lines(), contains() and count() must not be called below, as they would lock the same mutex
    // again.
    const std::lock_guard lock(record().mutex);
    std::set<std::string> unexpected = record().errors;
    for (const std::string& text : record().expected) {
        EXPECT_TRUE(std::ranges::any_of(record().errors, containing(text))) << "No error was logged with: " << text;
        // Erases from the copy, so two expected texts may match the same line.
        std::erase_if(unexpected, containing(text));
    }
    for (const std::string& line : unexpected) ADD_FAILURE() << "Unexpected error in the log: " << line;
}

}  // namespace LogWatch
