// One of the two typefaces of the bundle: its glyphs, their widths and their pictures.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"

struct FT_FaceRec_;
struct FT_StreamRec_;

namespace engine {

class BlockReader;

class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;
        float advance = 0;  ///< In shares of the font size.
    };

    /// White, with a transparent border of one pixel; empty for a blank.
    struct Bitmap {
        Image image;
        Point corner;  ///< The bottom-left one, from the pen on the baseline.
    };

    static Font& shared(bool bold);

    /// A character that the font lacks is logged once and gives a replacement.
    Glyph glyph(char32_t character);
    bool has(char32_t character) const;
    /// Into `bitmap`, whose memory is reused; false, with the image emptied, for a blank.
    bool rasterize(std::uint32_t index, float pixelSize, Bitmap& bitmap);

private:
    explicit Font(const char* file);
    Glyph lookUp(char32_t character) const;

    // The face reads its file as it needs it. A face opened on the file's path maps the whole file, and the system
    // may count all of it as resident at the first glyph: megabytes for a font with every Chinese character.
    int m_file = -1;
    std::unique_ptr<BlockReader> m_reader;
    std::unique_ptr<FT_StreamRec_> m_stream;
    FT_FaceRec_* m_face = nullptr;
    float m_pixelSize = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
