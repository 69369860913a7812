// A thousand sprites from one sheet under a hundred Chinese labels.

#include "Measure.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFrames = 300;

Point anywhere() {
    return {Random::real(0, windowSize().width), Random::real(0, windowSize().height)};
}

// With `moving` false the sprites get no action, so the picture stays as it was first laid out.
void showSpritesAndLabels(bool moving) {
    FrameCache::shared().addFrames("Images/general1.plist");
    const auto scene = make<Scene>();
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite = scene->add<Sprite>(i % 2 ? "glow.png" : "button_gold.png");
        sprite->setSize({40, 40});
        sprite->setPosition(anywhere());
        if (!moving) continue;
        // Both points and both durations are drawn once, here, so a sprite repeats the same path,
        // one round taking 2 to 6 seconds.
        sprite->run(act::forever(
            act::sequence(act::moveTo(Random::real(1, 3), anywhere()), act::moveTo(Random::real(1, 3), anywhere()))));
    }
    for (int i = 0; i < 100; ++i) scene->add<Label>(fmt::format("第{}位玩家跟注了", i))->setPosition(anywhere());
    Director::shared().replaceScene(scene);
}

void MovingSpritesFrame(benchmark::State& state) {
    showSpritesAndLabels(true);
    measureFrames(state);
    // Holds only while the thousand sprites and hundred labels are drawn together in a few
    // batches.
    expectAtMost(state, "drawCalls", 4);
    expectAtMost(state, "mean_ms", 0.5);
}
BENCHMARK(MovingSpritesFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void StillFrame(benchmark::State& state) {
    showSpritesAndLabels(false);
    measureFrames(state);
    // The counter is the total divided by the frames, so a single allocation in 300 frames gives
    // 0.0033 and misses the limit. Those of the warm-up are not in it.
    expectAtMost(state, "allocations", 0);
}
BENCHMARK(StillFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
