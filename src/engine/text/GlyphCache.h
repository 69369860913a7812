// The one texture that holds the glyphs of every label, so that all text can share a draw call.
#pragma once

#include <memory_resource>
#include <unordered_map>

#include "engine/text/Font.h"

#include "engine/render/Renderer.h"

namespace engine {

/// When the texture is full it is emptied and fills again with what is still shown; it grows only when one pass
/// needs more than it holds.
class GlyphCache {
public:
    static constexpr float kMaxPixelSize = 256;

    static GlyphCache& shared();

    /// Where a glyph lies from the pen, in pixels, and in the texture. Call it during a pass, which it may flush.
    Quad glyph(Renderer& renderer, bool bold, std::uint32_t index, float pixelSize);
    Texture* texture() const { return m_texture; }

    /// Changes whenever the glyphs handed out so far become void.
    int generation() const { return m_generation; }
    void clear();

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int y;
        int height;
        int usedWidth = 0;
    };

    GlyphCache();
    Shelf* shelfFor(int width, int height);
    void makeRoom(Renderer& renderer);

    int m_side = 1024;
    Ref<Texture> m_texture;
    std::vector<Shelf> m_shelves;
    // A glyph's entry and its pixels come from memory that the cache keeps, so that a glyph drawn for the first time,
    // as a new line of chat brings them, seldom allocates: the pool takes memory in ever larger blocks and keeps it
    // when the cache is emptied.
    std::pmr::unsynchronized_pool_resource m_entries;
    std::pmr::unordered_map<std::uint64_t, Quad> m_glyphs{&m_entries};
    Font::Bitmap m_bitmap;  // The last glyph rasterised.
    int m_generation = 0;
    std::uint64_t m_lastFullPass = 0;
};

}  // namespace engine
