#include "support/TestWorld.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"

namespace TestWorld {
namespace {

std::string g_dataFolder;

}  // namespace

void create() {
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
