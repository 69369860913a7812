#include "support/TestWorld.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Timers.h"

namespace TestWorld {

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
