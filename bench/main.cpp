// Gives the benchmarks the bundle, an empty data folder, a set clock and a surface without a display.

#include <cstdlib>

#include "Measure.h"
#include "desktop/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    std::string dataFolder = std::filesystem::temp_directory_path() / "veziv-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) return EXIT_FAILURE;
    engine::Files::setWritableFolder(dataFolder);
    engine::Files::setBundleFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bundle");
    engine::Clock::set(engine::Clock::unixSeconds());
    engine::Random::seed(1);
    const Window window(engine::windowSize(), true);

    benchmark::RunSpecifiedBenchmarks();

    engine::Director::shared().end();
    engine::Worker::stopAll();
    std::filesystem::remove_all(dataFolder);
    return reportLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
}
