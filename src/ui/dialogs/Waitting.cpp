/*
 * Places twelve dots on a circle, each dimmer than the last and starting its endless fade a
 * twelfth of a second later.
 */
#include "ui/dialogs/Waitting.h"

#include <numbers>

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

Waitting::Waitting() {
    constexpr int kDots = 12;
    setAnchor({0.5f, 0.5f});
    for (int i = 0; i < kDots; ++i) {
        // For i = 3 this is 0.25: the dot sits a quarter turn on, has opacity 9 * 255 / 12 = 191
        // and waits 0.25 seconds.
        const float turns = static_cast<float>(i) / kDots;
        const float angle = -2 * std::numbers::pi_v<float> * turns;
        auto* dot = add<Sprite>("wait_cell.png");
        const float radius = 1.5f * dot->width();
        setSize({2 * radius, 2 * radius});
        dot->setPosition(size().center() + Point{std::cos(angle), std::sin(angle)} * radius);
        dot->setRotation(360 * turns);
        dot->setColor({220, 220, 220});
        dot->setOpacity((kDots - i) * 255 / kDots);
        dot->run(act::sequence(act::delay(turns), act::forever(act::fadeOut(1))));
    }
}
