/*
 * Adds two stars every 0.85 seconds and lets each run its actions side by side, until the sequence
 * removes it after 3.2 seconds.
 */
#include "ui/effects/ActivityEffect.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

ActivityEffect::ActivityEffect() {
    timers().every("burst", 0.85f, [this] {
        addStar();
        addStar();
    });
}

void ActivityEffect::addStar() {
    auto* star = add<Sprite>("star_effect.png");
    star->setPosition({Random::real(0, 70), Random::real(-5, 0)});
    star->setScale(Random::real(0.2f, 1.2f));
    // The rise is capped, so a draw of 80 gives 65.
    star->run(act::moveBy(3.2f, {Random::real(0, 70), std::min(Random::real(0, 100), 65.f)}));
    star->run(act::sequence(act::scaleTo(3.2f, 1), act::removeSelf()));
    // Slightly longer than the star's life, so it is removed when almost invisible.
    star->run(act::fadeOut(3.3f));
    star->run(act::rotateBy(3.3f, Random::real(0, 360)));
}
