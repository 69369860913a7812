// The one texture that holds the glyphs of every label, so that all text can share a draw call.
#pragma once

#include <unordered_map>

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

    GlyphCache() { clear(); }
    Shelf* shelfFor(int width, int height);
    void makeRoom(Renderer& renderer);

    int m_side = 1024;
    Ref<Texture> m_texture;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Quad> m_glyphs;
    int m_generation = 0;
    std::uint64_t m_lastFullPass = 0;
};

}  // namespace engine
