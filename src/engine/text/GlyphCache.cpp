#include "engine/text/GlyphCache.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kSizeStepsPerPixel = 4;
constexpr int kShelfStep = 4;
// Room for the glyphs and shelves of a full texture at the common sizes, so that a new glyph seldom grows either.
constexpr std::size_t kGlyphsAtFirst = 4096;
constexpr std::size_t kShelvesAtFirst = 128;
// Room for a glyph of any usual size, so that the first large one does not grow the memory it is made in.
constexpr int kRoomyGlyphSide = 96;

}  // namespace

GlyphCache& GlyphCache::shared() {
    static auto* instance = new GlyphCache;
    return *instance;
}

Quad GlyphCache::glyph(Renderer& renderer, bool bold, std::uint32_t index, float pixelSize) {
    const std::uint64_t steps = std::lround(std::clamp(pixelSize, 1.f, kMaxPixelSize) * kSizeStepsPerPixel);
    const std::uint64_t key = steps << 33 | std::uint64_t{bold} << 32 | index;
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;

    if (!Font::shared(bold).rasterize(index, static_cast<float>(steps) / kSizeStepsPerPixel, m_bitmap)) {
        return m_glyphs[key] = {};
    }
    const auto& [image, corner] = m_bitmap;
    Shelf* shelf = nullptr;
    while (!(shelf = shelfFor(image.width(), image.height()))) makeRoom(renderer);

    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + image.width());
    m_texture->paste(image, x, shelf->y);
    const float share = 1.f / m_side;
    return m_glyphs[key] = {Rect::of(corner, image.size()),
                            Rect::of({x * share, shelf->y * share}, image.size() * share)};
}

GlyphCache::Shelf* GlyphCache::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= m_side) return &shelf;
    }
    const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    return y + shelfHeight <= m_side ? &m_shelves.emplace_back(Shelf{y, shelfHeight}) : nullptr;
}

void GlyphCache::makeRoom(Renderer& renderer) {
    renderer.flush();
    // Full again in the same pass or the next: what is on the screen does not fit.
    if (m_lastFullPass != 0 && renderer.passNumber() - m_lastFullPass <= 1) {
        m_side = std::min(m_side * 2, Image::kMaxSide);
    }
    m_lastFullPass = renderer.passNumber();
    clear();
}

GlyphCache::GlyphCache() {
    m_glyphs.reserve(kGlyphsAtFirst);
    m_shelves.reserve(kShelvesAtFirst);
    m_bitmap.image.reset(kRoomyGlyphSide, kRoomyGlyphSide);
    clear();
}

void GlyphCache::clear() {
    ++m_generation;
    m_glyphs.clear();
    m_shelves.clear();
    // The texture keeps what is pasted into it, so that after a context loss the glyphs go to GL again beside the
    // frames, as the pictures do, instead of every glyph on show being drawn anew in one frame. A glyph's pixels have
    // all four channels equal, so one is kept.
    const auto side = static_cast<float>(m_side);
    m_texture = make<Texture>(Texture::OneChannel{{side, side}});
}

}  // namespace engine
