// Makes actions: node->run(act::sequence(act::fadeIn(0.5f), act::delay(1), act::removeSelf())). Times are seconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine::act {

/// Calls `show` each frame with the share of the time that has passed, at last with 1.
Action tween(float seconds, std::function<void(Node&, float share)> show);

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
/// Along a cubic Bézier curve.
Action curveTo(float seconds, Point firstControl, Point secondControl, Point position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns without end.
Action spin(float degreesPerSecond);
/// Turns about the vertical axis.
Action flip(float seconds, float fromDegrees, float toDegrees);
Action fadeTo(float seconds, int opacity);
/// From transparent to opaque.
Action fadeIn(float seconds);
/// From opaque to transparent.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
/// For a Sprite: shows each picture in turn and ends on the last.
Action animate(std::vector<std::string> pictures, float secondsPerFrame);
/// For a Progress.
Action progressTo(float seconds, float percent);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

/// Bends the time of `action` by `curve`, which maps 0 to 0 and 1 to 1.
Action ease(Action action, std::function<float(float)> curve);
Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
/// Overshoots and comes back.
Action backOut(Action action);
Action elasticIn(Action action, float period = 0.3f);
Action elasticInOut(Action action, float period = 0.3f);
Action elasticOut(Action action, float period = 0.3f);

template <class... More>
std::vector<Action> listOf(More... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(listOf(std::move(first), std::move(more)...));
}

}  // namespace engine::act
