// A font of ready-made pictures, described by a file in the AngelCode text format with one page.
#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/render/FrameCache.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect area;     ///< Pixels from the page's top-left corner.
        Point offset;  ///< From the pen at the top of the line, y down.
        float advance = 0;
    };

    /// Reads each file once. A missing one logs an error and gives a font without glyphs.
    static const BitmapFont& load(std::string_view file);

    std::string file;
    std::string pageFile;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
