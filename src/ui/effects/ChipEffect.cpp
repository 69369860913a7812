/*
 * Creates thirty chips above the window in six groups, then lowers them all on each frame until
 * none is left above the lower edge. Every chip is added before the timer starts, so the first
 * check already finds them.
 */
#include "ui/effects/ChipEffect.h"

#include "common/sound/Sounds.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kGroups = 6;

std::vector<std::string> tumblingFrames() {
    std::vector<std::string> frames;
    // Gives chouma07.png to chouma16.png, padded to two digits.
    for (int number = 7; number <= 16; ++number) frames.push_back(fmt::format("chouma{:02}.png", number));
    return frames;
}

}  // namespace

ChipEffect::ChipEffect() {
    setName("chipRain");
    setSize(windowSize());
    for (int group = 0; group < kGroups; ++group) {
        // The offset spreads the groups over time: the last one starts 1250 higher than the first,
        // but only 300 higher where the factor is 60.
        addChip("chouma01.png", 250 * group);
        addChip("chouma02.png", 5 + 60 * group);
        addChip("chouma03.png", 20 + 250 * group);
        addChip("chouma04.png", 30 + 60 * group);
        addChip("chouma07.png", 30 + 250 * group)->run(act::forever(act::animate(tumblingFrames(), 0.1f)));
    }
    timers().everyFrame("fall", [this](float) { fall(); });
    Utilities::PlayCommonSound(enumCommonSound::ChipRain);
}

Node* ChipEffect::addChip(std::string_view picture, float heightAboveWindow) {
    Node* chip = add<Sprite>(picture);
    chip->setPosition({Random::real(250, width() - 150), height() + heightAboveWindow + Random::real(0, 250)});
    return chip;
}

void ChipEffect::fall() {
    bool anyLeft = false;
    for (const Ref<Node>& chip : children()) {
        // Draws below 20 count as 20, so about two thirds of the steps are equal. The step is per
        // frame, not per second.
        const float y = chip->position().y - std::max(Random::real(0, 30), 20.f);
        chip->setY(y);
        // Scale 0.8 at the upper edge of the window and 1.2 at the lower one.
        chip->setScale(1.2f - y / height() * 0.4f);
        anyLeft |= y > 0;
    }
    if (!anyLeft) removeFromParent();
}
