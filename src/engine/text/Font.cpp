#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr char32_t kWhiteSquare = 0x25A1;

FT_Library library() {
    static FT_Library instance = nullptr;
    if (!instance) FT_Init_FreeType(&instance);
    return instance;
}

}  // namespace

Font& Font::shared(bool bold) {
    static Font* fonts[2] = {};
    if (!fonts[bold]) fonts[bold] = new Font(bold ? "fonts/bold.otf" : "fonts/regular.otf");
    return *fonts[bold];
}

Font::Font(const char* file) {
    if (FT_New_Face(library(), Files::fullPath(file).c_str(), 0, &m_face) != 0) {
        m_face = nullptr;
        log::error("font {} is missing or damaged", file);
    }
}

Font::Glyph Font::glyph(char32_t character) {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew && m_face) entry->second = lookUp(character);
    return entry->second;
}

bool Font::has(char32_t character) const {
    return m_face && FT_Get_Char_Index(m_face, character) != 0;
}

Font::Glyph Font::lookUp(char32_t character) const {
    FT_UInt index = FT_Get_Char_Index(m_face, character);
    if (index == 0) {
        std::string text;
        utf8::append(text, character);
        if (character == utf8::kReplacement) {
            log::warning("a label's text is not valid UTF-8");
        } else {
            log::error("no glyph for {} (U+{:04X})", text, static_cast<std::uint32_t>(character));
        }
        index = FT_Get_Char_Index(m_face, kWhiteSquare);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    return {index, static_cast<float>(advance) / m_face->units_per_EM};
}

bool Font::rasterize(std::uint32_t index, float pixelSize, Bitmap& bitmap) {
    bitmap.image.reset(0, 0);
    if (!m_face) return false;
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) {
        FT_Set_Char_Size(m_face, 0, std::lround(pixelSize * 64), 72, 72);
    }
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    const FT_GlyphSlotRec& slot = *m_face->glyph;
    const int width = slot.bitmap.width;
    const int height = slot.bitmap.rows;
    if (width == 0 || height == 0) return false;

    bitmap.image.reset(width + 2, height + 2);
    bitmap.corner = {slot.bitmap_left - 1.f, slot.bitmap_top - height - 1.f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
            bitmap.image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return true;
}

}  // namespace engine
