/*
 * Reads one command line, carries it out on the Driver and words the result as JSON. answer()
 * splits off the command and execute() checks the argument before it acts, so a usage error leaves
 * the game untouched. Both report failure by throwing Driver::Error, which answer() turns into an
 * "ok":false line; other exceptions go on to the caller. Quitting only sets a flag, so that
 * command is still answered and the caller has to ask hasQuit() afterwards.
 */
#include "desktop/driver/DriveProtocol.h"

#include <json/value.h>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Utf8.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kLongestStep = 7 * 24 * 3600;

// Text of blanks alone comes out empty: the first search finds nothing and everything is removed,
// then the second finds nothing and npos + 1 wraps to 0.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

/// A JSON string, also of a text that is not valid UTF-8.
std::string jsonString(std::string_view text) {
    std::string valid;
    while (!text.empty()) utf8::append(valid, utf8::take(text));
    return toJsonText(Json::Value(valid));
}

void require(bool isWellFormed, std::string_view usage) {
    if (!isWellFormed) throw Driver::Error(fmt::format("usage: {}", usage));
}

// Takes exactly Count numbers off the text. For two, both "10" and "10 20 30" are refused with the
// usage: the first runs out, the second leaves something over.
template <std::size_t Count>
std::array<float, Count> numbers(std::string_view text, std::string_view usage) {
    std::array<float, Count> values;
    for (float& value : values) {
        const auto number = takeNumber<float>(text);
        require(number.has_value(), usage);
        value = *number;
    }
    require(text.empty(), usage);
    return values;
}

std::string describe(const Node& node) {
    // Keeps two decimals, so 12.346 becomes 12.35. JSON has no infinity or NaN, so those become 0,
    // and adding 0.0 turns the -0 that rounding -0.001 gives into a plain 0.
    const auto rounded = [](double value) { return std::isfinite(value) ? std::round(value * 100) / 100 + 0.0 : 0.0; };
    const Rect box = node.worldBox();
    return fmt::format(R"({{"name":{},"handler":{},"text":{},"picture":{},"enabled":{},"x":{},"y":{},"w":{},"h":{}}})",
                       jsonString(node.name()), jsonString(node.handlerName()), jsonString(node.shownText()),
                       jsonString(node.pictureName()), node.isEnabled(), rounded(box.x), rounded(box.y),
                       rounded(box.width), rounded(box.height));
}

}  // namespace

std::string DriveProtocol::answer(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    const std::string_view command = line.substr(0, line.find_first_of(" \t"));
    // Skips just one blank after the command. For "type" the others belong to the text, so "type
    // hi" with two blanks types " hi"; other commands get their argument trimmed.
    const std::string_view rest = line.substr(std::min(line.size(), command.size() + 1));
    try {
        return fmt::format(R"({{"ok":true{}}})", execute(command, command == "type" ? rest : trimmed(rest)));
    } catch (const Driver::Error& error) {
        return fmt::format(R"({{"ok":false,"error":{}}})", jsonString(error.what()));
    }
}

std::string DriveProtocol::execute(std::string_view command, std::string_view argument) {
    if (command == "step") {
        constexpr std::string_view kUsage = "step SECONDS (from 0 to a week)";
        const auto [seconds] = numbers<1>(argument, kUsage);
        // NaN fails this test too, because its comparisons are false.
        require(seconds >= 0 && seconds <= kLongestStep, kUsage);
        m_driver.step(seconds);
        // Stepping does not draw, so the new state is drawn here once, however many frames have
        // passed.
        Director::shared().draw();
    } else if (command == "tap") {
        require(!argument.empty(), "tap NAME");
        m_driver.tap(argument);
    } else if (command == "touch") {
        const auto [x, y] = numbers<2>(argument, "touch X Y");
        m_driver.touch({x, y});
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2] = numbers<4>(argument, "drag X1 Y1 X2 Y2");
        m_driver.drag({x1, y1}, {x2, y2});
    } else if (command == "hold") {
        constexpr std::string_view kUsage = "hold NAME SECONDS (from 0 to a week)";
        // The last blank divides name from time, so a name may hold blanks itself: "hold Big
        // button 1.5" holds "Big button" for 1.5 seconds.
        const std::size_t blank = argument.find_last_of(" \t");
        require(blank != std::string_view::npos, kUsage);
        const auto [seconds] = numbers<1>(argument.substr(blank + 1), kUsage);
        require(seconds >= 0 && seconds <= kLongestStep, kUsage);
        m_driver.hold(trimmed(argument.substr(0, blank)), seconds);
    } else if (command == "open") {
        require(!argument.empty(), "open NAME");
        if (!ScreenTable::shared().open(argument)) {
            throw Driver::Error(fmt::format("no screen \"{}\" to open; there are: {}", argument,
                                            fmt::join(ScreenTable::shared().names(), ", ")));
        }
    } else if (command == "type") {
        // An empty text is allowed and only presses Enter.
        m_driver.type(argument);
    } else if (command == "key") {
        require(argument == "back", "key back");
        m_driver.back();
    } else if (command == "shot") {
        require(!argument.empty(), "shot FILE");
        m_driver.shot(std::string(argument));
    } else if (command == "tree") {
        return tree();
    } else if (command == "quit") {
        m_quit = true;
    } else {
        throw Driver::Error(fmt::format("unknown command \"{}\"", command));
    }
    return "";
}

std::string DriveProtocol::tree() const {
    std::vector<std::string> nodes;
    for (const Node* node : m_driver.tree()) nodes.push_back(describe(*node));
    // Starts with a comma because answer() puts it right after "ok":true. The nodes stand in
    // drawing order, so a later one lies above an earlier one.
    return fmt::format(R"(,"scene":{},"nodes":[{}])", static_cast<int>(SceneManager::sharedSceneManager()->m_eCurScene),
                       fmt::join(nodes, ","));
}
