// Puts pictures into sprites: downloaded ones, shaped ones, and stacks of chips.
#pragma once

#include <cstdint>

#include "engine/nodes/Sprite.h"

/// Shows a downloaded file in the sprite, in the shape and size of the `mask` picture when one is named.
/// False when the sprite is not in the running scene or the file is no picture.
bool onMaskedSpriteWithSprite(engine::Node* sprite, const std::string& path, const std::string& mask);

/// `target` shows `picture` as far as `mask` is opaque, both centred.
void maskedSpriteWithSprite(engine::Sprite& picture, engine::Sprite& mask, engine::Sprite& target);

namespace Utilities {

/// Replaces the node's children by up to five chips that make up the amount, the largest on top.
void changeChipsSprite(engine::Node* holder, std::int64_t amount, bool red = false);

}  // namespace Utilities

namespace Tools {

/// Lays the default head over the node, as wide as the node.
void changeHead(engine::Node& holder);

}  // namespace Tools
