/*
 * Opens a typeface through FreeType and supplies glyph indices, advances and coverage pictures.
 * File data reaches FreeType by way of readFont() and a BlockReader, which holds recently used
 * blocks. glyph() remembers what lookUp() finds for a character, and the index it gives is what
 * rasterize() expects. The face keeps one current pixel size, which rasterize() changes when
 * needed. Without a face, lookups give an empty glyph and rasterize() returns false.
 */
#include "engine/text/Font.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftsystem.h>
#include <unistd.h>

#include <array>
#include <cstring>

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

/// Reads from `file` in blocks that it keeps, since FreeType asks for a glyph's tables a byte or two at a time: some
/// fifty reads a glyph, each a system call otherwise. The blocks stay few, so that the font does not become resident
/// as a whole.
class BlockReader {
public:
    explicit BlockReader(int file) : m_file(file) {}

    unsigned long read(unsigned long offset, unsigned char* buffer, unsigned long count) {
        unsigned long done = 0;
        while (done < count) {
            // A read may straddle blocks: 10 bytes at offset 4090 take 6 from block 0 and 4 from
            // block 1.
            const Block& block = blockAt((offset + done) / kBlockSize);
            const unsigned long start = (offset + done) % kBlockSize;
            // A block cut short by the end of the file, or left empty by a failed read, ends the
            // loop, so the caller gets a count smaller than it asked for.
            if (start >= block.size) break;
            const unsigned long piece = std::min(count - done, block.size - start);
            std::memcpy(buffer + done, block.bytes.data() + start, piece);
            done += piece;
        }
        return done;
    }

private:
    static constexpr unsigned long kBlockSize = 4096;
    static constexpr std::size_t kBlocks = 64;

    struct Block {
        // A number that no real offset reaches, so an unused block never matches; its lastUse of 0
        // makes it the first to be filled.
        unsigned long number = ~0ul;
        unsigned long size = 0;
        std::uint64_t lastUse = 0;
        std::array<unsigned char, kBlockSize> bytes;
    };

    // Finds the block or reads it over the least recently used one. The result holds only until
    // the next call, which may overwrite it.
    const Block& blockAt(unsigned long number) {
        ++m_uses;
        Block* oldest = &m_blocks[0];
        for (Block& block : m_blocks) {
            if (block.number == number) {
                block.lastUse = m_uses;
                return block;
            }
            if (block.lastUse < oldest->lastUse) oldest = &block;
        }
        const ssize_t read = pread(m_file, oldest->bytes.data(), kBlockSize, static_cast<off_t>(number * kBlockSize));
        oldest->number = number;
        oldest->size = read < 0 ? 0 : static_cast<unsigned long>(read);
        oldest->lastUse = m_uses;
        return *oldest;
    }

    int m_file;
    std::uint64_t m_uses = 0;
    std::array<Block, kBlocks> m_blocks;
};

namespace {

/// FreeType's reader. A count of 0 asks only whether the offset lies in the file, and 0 answers yes.
unsigned long readFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;
    return static_cast<BlockReader*>(stream->descriptor.pointer)->read(offset, buffer, count);
}

}  // namespace

Font& Font::shared(bool bold) {
    static Font* fonts[2] = {};
    if (!fonts[bold]) fonts[bold] = new Font(bold ? "fonts/bold.otf" : "fonts/regular.otf");
    return *fonts[bold];
}

Font::Font(const char* file)
    : m_file(open(Files::fullPath(file).c_str(), O_RDONLY | O_CLOEXEC)), m_stream(std::make_unique<FT_StreamRec>()) {
    const off_t size = m_file < 0 ? -1 : lseek(m_file, 0, SEEK_END);
    m_stream->size = size < 0 ? 0 : static_cast<unsigned long>(size);
    m_reader = std::make_unique<BlockReader>(m_file);
    // FreeType keeps these raw pointers and reads through them whenever it loads a glyph, so the
    // reader and the stream must live as long as the face.
    m_stream->descriptor.pointer = m_reader.get();
    m_stream->read = readFont;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = m_stream.get();
    if (size <= 0 || FT_Open_Face(library(), &source, 0, &m_face) != 0) {
        m_face = nullptr;
        log::error("font {} is missing or damaged", file);
    }
}

Font::Glyph Font::glyph(char32_t character) {
    // The entry is made before the lookup, so a missing character is also remembered and not
    // logged again.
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
        // If the square is missing too, the index stays 0, which is the font's own missing-glyph
        // picture.
        index = FT_Get_Char_Index(m_face, kWhiteSquare);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    // The unscaled advance is in font units: 500 in a face of 1000 units per em gives 0.5, valid
    // at any size.
    return {index, static_cast<float>(advance) / m_face->units_per_EM};
}

bool Font::rasterize(std::uint32_t index, float pixelSize, Bitmap& bitmap) {
    bitmap.image.reset(0, 0);
    if (!m_face) return false;
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) {
        // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: 12.25 pixels
        // become 784.
        FT_Set_Char_Size(m_face, 0, std::lround(pixelSize * 64), 72, 72);
    }
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Load_Glyph(m_face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    const FT_GlyphSlotRec& slot = *m_face->glyph;
    const int width = slot.bitmap.width;
    const int height = slot.bitmap.rows;
    if (width == 0 || height == 0) return false;

    bitmap.image.reset(width + 2, height + 2);
    // bitmap_top counts upwards from the baseline to the top row, so subtracting the height gives
    // the bottom edge, and the extra 1 covers the border: a top of 10 and a height of 12 give -3.
    bitmap.corner = {slot.bitmap_left - 1.f, slot.bitmap_top - height - 1.f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are pitch bytes apart, which may exceed the width.
            const std::uint8_t coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
            bitmap.image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return true;
}

}  // namespace engine
