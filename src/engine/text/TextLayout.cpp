/*
 * Turns UTF-8 text into glyphs that each know their line and pen position. arrange() decodes the
 * text into m_glyphs, then alternates between endOfLine(), which finds where a line stops, and
 * placeLine(), which writes the positions and appends the line's width. The length of m_lineWidths
 * doubles as the number of the line being placed, so lines must be placed in order. The measuring
 * methods read what the last arrange() left.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// In shares of the font size.
constexpr float kLineHeight = 1.3f;
constexpr float kMiddleAboveBaseline = 0.38f;  // Of Chinese characters, and within a hair of digits and capitals.

constexpr float kRoundingSlack = 0.01f;

constexpr std::u32string_view kClosing = U"，。、；：？！）》〉】〕」』”’…～％·,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《〈【〔「『“‘￥([{$";
constexpr std::u32string_view kNumberUnits = U"万亿";

bool isAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

// The quotes, ellipsis and dash have codes below 0x2E80, so they are listed by hand.
bool isWide(char32_t character) {
    return character >= 0x2E80 || isAmong(U"“”‘’…—", character);
}

/// Control characters, joiners, direction marks and variation selectors.
bool isInvisible(char32_t c) {
    return (c < ' ' && c != '\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

/// A number stays with its unit, and a pair such as "2万/4万" stays together.
bool isInsideAmount(char32_t before, char32_t after) {
    const auto isDigit = [](char32_t c) { return c >= '0' && c <= '9'; };
    return (isDigit(before) && isAmong(kNumberUnits, after)) || (isAmong(kNumberUnits, before) && after == '/') ||
           (before == '/' && isDigit(after));
}

// The amount test comes first because the last line would otherwise allow a break after the slash
// of "2万/4万". No break comes before a space, so a run of spaces stays at the end of the line it
// follows.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isInsideAmount(before, after)) return false;
    if (after == ' ' || isAmong(kClosing, after) || isAmong(kOpening, before)) return false;
    return before == ' ' || before == '/' || isWide(before) || isWide(after);
}

}  // namespace

void TextLayout::arrange(std::string_view text, float fontSize, bool bold, float wrapWidth) {
    m_fontSize = fontSize;
    m_glyphs.clear();
    m_lineWidths.clear();
    // Room for every character at once, rather than growing by halves as the glyphs come: a byte that does not go on
    // with a character starts one.
    m_glyphs.reserve(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    while (!text.empty()) {
        char32_t character = utf8::take(text);
        if (character == '\t') character = ' ';
        if (isInvisible(character)) continue;
        const bool isLineFeed = character == '\n';
        const Font::Glyph glyph = Font::shared(bold).glyph(isLineFeed ? ' ' : character);
        // A line feed keeps an entry of no width, borrowing the space's glyph, because endOfLine()
        // needs it to see where the line ends.
        m_glyphs.push_back({character, glyph.index, isLineFeed ? 0 : glyph.advance * fontSize});
    }
    for (std::size_t first = 0; first < m_glyphs.size();) {
        const std::size_t end = endOfLine(first, wrapWidth);
        placeLine(first, end, end < m_glyphs.size() && m_glyphs[end - 1].character != '\n');
        first = end;
    }
    // The loop makes no line after a final line feed, nor for an empty text. "a\n" thus counts two
    // lines and "" counts one.
    if (m_glyphs.empty() || m_glyphs.back().character == '\n') m_lineWidths.push_back(0);
}

// Returns the index just past the line's last glyph. It is always greater than `first`, even if a
// single glyph is wider than the line, so the loop in arrange() moves on.
std::size_t TextLayout::endOfLine(std::size_t first, float wrapWidth) const {
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t i = first; i < m_glyphs.size(); ++i) {
        const char32_t character = m_glyphs[i].character;
        if (character == '\n') return i + 1;
        width += m_glyphs[i].advance;
        if (wrapWidth <= 0 || i == first) continue;
        if (mayBreakBetween(m_glyphs[i - 1].character, character)) lastBreak = i;
        // Spaces may hang over the edge. With advances of 20 and a wrap width of 50, "ab cd"
        // passes the limit at the space but ends only at "c", where the break after the space was
        // noted just before. Without a noted break the word is cut here.
        if (character != ' ' && width > wrapWidth + kRoundingSlack) return lastBreak > first ? lastBreak : i;
    }
    return m_glyphs.size();
}

void TextLayout::placeLine(std::size_t first, std::size_t end, bool isWrapped) {
    float pen = 0;
    float width = 0;
    for (Glyph& glyph : std::span(m_glyphs).subspan(first, end - first)) {
        glyph.line = lineCount();
        glyph.x = pen;
        pen += glyph.advance;
        // On a wrapped line, trailing spaces move the pen but do not count: "ab " above is 40
        // wide, not 60. Spaces between words are counted with the next visible glyph.
        if (!isWrapped || glyph.character != ' ') width = pen;
    }
    m_lineWidths.push_back(width);
}

float TextLayout::lineHeight() const {
    return std::round(m_fontSize * kLineHeight);
}

float TextLayout::baseline(int line) const {
    // At size 20 a line is 26 high, so the first baseline lies at 13 + 7.6 = 20.6.
    return (line + 0.5f) * lineHeight() + m_fontSize * kMiddleAboveBaseline;
}

Size TextLayout::size() const {
    const float widest = m_lineWidths.empty() ? 0 : std::ranges::max(m_lineWidths);
    return {std::max(0.f, std::ceil(widest - kRoundingSlack)), lineCount() * lineHeight()};
}

}  // namespace engine
