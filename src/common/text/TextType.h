// One run of rich text.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Geometry.h"

struct TextType {
    static constexpr float kSmallestSize = 20;

    // A size of 12 is raised to 20 and 24 stays. The limit holds at construction only, as the
    // field can be changed later.
    TextType(float size, std::string font, std::string text, engine::Color color)
        : size(std::max(size, kSmallestSize)), font(std::move(font)), text(std::move(text)), color(color) {}

    float size;
    std::string font;
    std::string text;
    engine::Color color;
};
