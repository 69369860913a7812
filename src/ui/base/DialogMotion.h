// How dialogs open and close, and whether a touch fell beside one.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Utilities {

/// Pops a window-sized node in, fading `dim` in with it.
void showDialogTransformAnimation(engine::Node* node, engine::Node* dim = nullptr);
void dismissDialogTransformAnimation(engine::Node* node, std::function<void()> done, engine::Node* dim = nullptr);

/// Slides a window-sized node in from above, and out again.
void showDialogTransformAnimation2(engine::Node* node, float delay);
void dismissDialogTransformAnimation2(engine::Node* node, std::function<void()> done);

/// Whether the touch lies outside the node's box.
bool onDialogPenetrateThrouth(const engine::Node* node, const engine::Touch& touch);

}  // namespace Utilities
