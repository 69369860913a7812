// Breaks a text into lines and places its glyphs, by the rules of Chinese typesetting.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Lines break between Chinese characters and around Latin words and numbers. Closing punctuation never starts a line
/// and opening punctuation never ends one; a word that is longer than a line is cut.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        std::uint32_t index;
        float advance;
        float x = 0;
        int line = 0;
    };

    /// A `wrapWidth` of 0 breaks only at line feeds.
    void arrange(std::string_view text, float fontSize, bool bold, float wrapWidth);

    const std::vector<Glyph>& glyphs() const { return m_glyphs; }
    int lineCount() const { return static_cast<int>(m_lineWidths.size()); }
    float lineWidth(int line) const { return m_lineWidths[line]; }
    float fontSize() const { return m_fontSize; }
    float lineHeight() const;
    /// From the top of the text down to the baseline of `line`.
    float baseline(int line) const;
    /// Whole units. An empty text is one line high.
    Size size() const;

private:
    std::size_t endOfLine(std::size_t first, float wrapWidth) const;
    void placeLine(std::size_t first, std::size_t end, bool isWrapped);

    float m_fontSize = 0;
    std::vector<Glyph> m_glyphs;
    std::vector<float> m_lineWidths;
};

}  // namespace engine
