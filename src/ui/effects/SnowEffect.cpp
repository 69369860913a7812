/*
 * Keeps one snow node for the whole run. Its flakes are created whenever it enters a stage and
 * dropped when it leaves, so emitters do not pile up.
 */
#include "ui/effects/SnowEffect.h"

#include "engine/nodes/Particles.h"
#include "engine/scene/Director.h"

using namespace engine;

SnowEffect* SnowEffect::show() {
    static auto* INTANCE = new Ref(make<SnowEffect>());
    return *INTANCE;
}

SnowEffect::SnowEffect() {
    constexpr int kAboveEverything = 11000;
    setZOrder(kAboveEverything);
    setSize(windowSize());
}

void SnowEffect::createParticel() {
    auto* flakes = add<Particles>(Particles::Settings{
        .picture = "Images/commons/snowflawer.png",
        .perSecond = 15,
        .life = {10, 1},
        .spread = {width() / 2, 0},
        .direction = {-90, 8},
        .speed = {50, 5},
        .gravity = {0, -10},
        .size = {15, 5},
    });
    // The spread is horizontal only, so flakes start along the top edge.
    flakes->setPosition({width() / 2, height()});
}
