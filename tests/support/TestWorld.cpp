#include "support/TestWorld.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"

/// The sanitizer guesses the size of a library's thread-local block from its address. Now and then it guesses wrong for
/// one of Mesa's, and the leak check crashes reading it. The leak check still finds those blocks through the loader.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace TestWorld {
namespace {

std::string g_dataFolder;

}  // namespace

void create() {
    setenv("ASAN_OPTIONS", __asan_default_options(), false);  // For the programs that a test starts.
    g_dataFolder = std::filesystem::temp_directory_path() / "veziv-test-XXXXXX";
    if (!mkdtemp(g_dataFolder.data())) std::abort();
    engine::Files::setWritableFolder(g_dataFolder);
    engine::Files::setBundleFolder(buildFolder() + "/bundle");
    engine::Clock::set(kStartTime);
    engine::Random::seed(1);
}

void destroy() {
    engine::Worker::stopAll();
    std::error_code ignored;
    std::filesystem::remove_all(g_dataFolder, ignored);
}

std::string buildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

void runTimers(float seconds) {
    for (long frames = std::max(1L, std::lround(seconds / kFrameSeconds)); frames > 0; --frames) {
        engine::BackgroundWork::waitForAll(std::chrono::seconds(30));
        engine::Clock::advance(kFrameSeconds);
        engine::Timers::stepAll(kFrameSeconds);
    }
}

}  // namespace TestWorld
