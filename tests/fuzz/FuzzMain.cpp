// libFuzzer's entries. --target=NAME picks the target, and --seeds=FOLDER says where to write its seeds.

#include <fstream>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"
#include "support/TestWorld.h"

namespace {

FuzzTarget g_target;

std::string_view optionOf(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    const std::vector<FuzzTarget> targets = fuzzTargets();
    const auto target = std::ranges::find(targets, optionOf(arguments, "--target="), &FuzzTarget::name);
    if (target == targets.end()) {
        for (const FuzzTarget& known : targets) fmt::print(stderr, "--target={}\n", known.name);
        std::exit(2);
    }
    g_target = *target;

    // Every line is formatted, since that reads the input too.
    engine::log::setThreshold(engine::log::Level::Debug);
    if (!std::getenv("VEZIV_VERBOSE")) engine::log::setSink([](auto...) {});
    TestWorld::create();

    int number = 0;
    if (const std::string_view folder = optionOf(arguments, "--seeds="); !folder.empty()) {
        for (const std::string& seed : g_target.seeds()) std::ofstream(fmt::format("{}/{}", folder, ++number)) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target.run({reinterpret_cast<const char*>(data), size});
    // Registered late, so that it runs before the statics of the running game are destroyed.
    [[maybe_unused]] static const int registered = std::atexit([] {
        endFuzzedGame();
        TestWorld::destroy();
    });
    return 0;
}
