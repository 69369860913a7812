// The desktop program.

#include <csignal>
#include <iostream>
#include <random>

#include "common/config/Settings.h"
#include "desktop/DesktopGame.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "standin/Servers.h"

namespace {

// Keeps standard output for text that was asked for; failures go to standard error. The status
// returned becomes that of the program.
int finish(const Options::Exit& exit) {
    exit.status == EXIT_SUCCESS ? fmt::print("{}", exit.text) : fmt::print(stderr, "veziv: {}\n", exit.text);
    return exit.status;
}

int run(const Options& options) {
    if (!options.settingsFile.empty()) {
        const auto fault = Settings::shared()->load(options.settingsFile);
        if (fault) return finish({Options::kBadUsage, *fault});
    }
    // Follows the settings file, so that an address on the command line is applied on top of it.
    if (!options.webUrl.empty()) Settings::shared()->useWebServer(options.webUrl);

    // Found beside the real executable, with links resolved, so the working directory does not
    // matter.
    const auto bundle = std::filesystem::canonical("/proc/self/exe").replace_filename("bundle");
    if (!std::filesystem::is_directory(bundle)) return finish({EXIT_FAILURE, "there is no " + bundle.string()});
    engine::Files::setBundleFolder(bundle);
    engine::Files::setWritableFolder(options.dataFolder);
    const std::uint32_t seed = options.seed.value_or(std::random_device()());
    engine::Random::seed(seed);

    DesktopGame game(options);
    // The program starts its own servers only if neither a settings file nor a web address is
    // given. They get the same seed as the game.
    if (options.settingsFile.empty() && options.webUrl.empty()) {
        auto& servers = game.startServers(bundle.parent_path() / "site", seed);
        if (options.newPlayer) servers.player().makeNew();
    }
    game.launch();
    options.drive ? game.serve(std::cin, std::cout) : game.play();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // A closed pipe or socket is an error to handle, not the end of the program.
    const auto parsed = Options::parse(argc, argv);
    if (const auto* exit = std::get_if<Options::Exit>(&parsed)) return finish(*exit);
    try {
        // Errors from std::filesystem are runtime errors too and end up below as a message and a
        // failure status.
        return run(std::get<Options>(parsed));
    } catch (const std::runtime_error& error) {
        return finish({EXIT_FAILURE, error.what()});
    }
}
