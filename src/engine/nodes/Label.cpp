#include "engine/nodes/Label.h"

#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 6;
constexpr float kShadowDrop = 1.f / 16;  // Of the font size.
constexpr int kBuildAttempts = 4;        // The glyph cache has reached its largest size by then.

/// 0, a half or all of the spare room, for the first, second or third value of an alignment.
template <class Alignment>
float offsetIn(float spare, Alignment alignment) {
    return spare * static_cast<int>(alignment) / 2;
}

Rect enclosing(std::span<const Quad> quads) {
    if (quads.empty()) return {};
    Point low = quads.front().place.origin();
    Point high = low;
    for (const auto& [place, source] : quads) {
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.right()), std::max(high.y, place.top())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Label::Label(std::string_view text, float fontSize) : m_text(text), m_fontSize(fontSize) {
    setAnchor({0.5f, 0.5f});
    arrange();
}

Size Label::measure(std::string_view text, float fontSize, bool bold) {
    // Names and lines are measured a character at a time as they are cut; one layout keeps its room for all of them.
    thread_local TextLayout layout;
    layout.arrange(text, fontSize, bold, 0);
    return layout.size();
}

void Label::arrange() {
    const auto arrangeAt = [this](float fontSize) { m_layout.arrange(m_text, fontSize, m_bold, m_box.width); };
    const auto isTooLarge = [this] {
        // The room above the first line and below the last may stick out of the box.
        const float inkHeight = textSize().height - m_layout.lineHeight() + m_layout.fontSize();
        return (m_box.height > 0 && inkHeight > m_box.height) || (m_fitWidth > 0 && textSize().width > m_fitWidth);
    };
    arrangeAt(m_fontSize);
    while (isTooLarge() && m_layout.fontSize() > kSmallestFontSize) arrangeAt(std::ceil(m_layout.fontSize()) - 1);

    m_glyphGeneration = 0;
    m_arrangedSize = {m_box.width > 0 ? m_box.width : textSize().width,
                      m_box.height > 0 ? m_box.height : textSize().height};
    setSize(m_arrangedSize);
}

void Label::resized() {
    if (size() == m_arrangedSize) return;
    m_box = size();
    arrange();
}

Point Label::penOf(const TextLayout::Glyph& glyph) const {
    const float top = height() - offsetIn(height() - m_layout.lineCount() * m_layout.lineHeight(), m_verticalAlign);
    return {offsetIn(width() - m_layout.lineWidth(glyph.line), m_align) + glyph.x, top - m_layout.baseline(glyph.line)};
}

float Label::choosePixelsPerUnit(const Renderer& renderer, const Transform& toWorld) {
    // Text at rest gets glyphs of its exact size. While it grows or shrinks, those of its plain size are stretched.
    const float scale = toWorld.c == 0 ? std::abs(toWorld.d) : std::hypot(toWorld.c, toWorld.d);
    const bool isAtRest = m_lastScale == 0 || std::abs(scale - m_lastScale) < 1e-4f;
    m_lastScale = scale;
    const float wanted = renderer.worldToPixels().d * (isAtRest ? scale : 1);
    return std::min(wanted, GlyphCache::kMaxPixelSize / m_layout.fontSize());
}

void Label::buildQuads(Renderer& renderer, float pixelsPerUnit) {
    GlyphCache& cache = GlyphCache::shared();
    m_pixelsPerUnit = pixelsPerUnit;
    // A cache that fills up half-way voids the glyphs taken so far.
    for (int attempt = 0; attempt < kBuildAttempts; ++attempt) {
        m_glyphGeneration = cache.generation();
        m_quads.clear();
        m_quads.reserve(m_layout.glyphs().size());
        for (const TextLayout::Glyph& glyph : m_layout.glyphs()) {
            Quad quad = cache.glyph(renderer, m_bold, glyph.index, m_layout.fontSize() * pixelsPerUnit);
            if (quad.place.isEmpty()) continue;
            const Point pen = penOf(glyph) * pixelsPerUnit;
            quad.place.x += std::round(pen.x);
            quad.place.y += std::round(pen.y);
            m_quads.push_back(quad);
        }
        if (m_glyphGeneration == cache.generation()) break;
    }
    m_quadBounds = enclosing(m_quads);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (m_text.empty() || state.color.a == 0 || !renderer.canSee(state.toWorld, Rect::of({}, size()))) return;
    const GlyphCache& cache = GlyphCache::shared();
    const float pixelsPerUnit = choosePixelsPerUnit(renderer, state.toWorld);
    if (m_glyphGeneration != cache.generation() || std::abs(pixelsPerUnit - m_pixelsPerUnit) > 1e-4f) {
        buildQuads(renderer, pixelsPerUnit);
    }

    const Transform toWorld = state.toWorld * Transform{.a = 1 / m_pixelsPerUnit, .d = 1 / m_pixelsPerUnit};
    if (m_shadow.a > 0) {
        const float drop = std::max(1.f, std::round(m_layout.fontSize() * kShadowDrop * m_pixelsPerUnit));
        const Color color = m_shadow * Color{.a = state.color.a};
        renderer.draw({cache.texture(), color}, toWorld * Transform{.ty = -drop}, m_quads, m_quadBounds);
    }
    renderer.draw({cache.texture(), state.color}, toWorld, m_quads, m_quadBounds);
}

}  // namespace engine
