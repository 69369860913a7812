// Small makers and text tools that screens share.
#pragma once

#include <string>

#include "engine/widgets/MenuItem.h"

/// The characters before the `n`-th: n - 1 of them when the text has n or more.
std::string cutString(std::string_view text, std::size_t n);
/// The text without any line break, tab or space.
std::string Mytrim(std::string_view text);

/// Puts a label in the middle of the node.
void addTextForNode(engine::Node* node, std::string_view text, float fontSize);
/// A menu item of one picture, which grows under the finger.
engine::Ref<engine::MenuItem> singleImgBtn(std::string_view picture, engine::MenuItem::Callback callback);
