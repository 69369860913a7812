/*
 * Lays the text out as one quad per glyph whenever the font or text changes, so that drawing only
 * has to hand over the finished quads.
 */
#include "engine/nodes/BitmapLabel.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text) : m_text(text) {
    setAnchor({0.5f, 0.5f});
    if (!fontFile.empty()) setFont(fontFile);
}

void BitmapLabel::setFont(std::string_view fontFile) {
    m_font = &BitmapFont::load(fontFile);
    m_page = m_font->pageFile.empty() ? nullptr : TextureCache::shared().load(m_font->pageFile);
    arrange();
}

void BitmapLabel::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    arrange();
}

void BitmapLabel::arrange() {
    m_quads.clear();
    // Without a page the text is merely kept, and the size stays as it was; setFont() arranges it
    // later.
    if (!m_page) return;
    float pen = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        // Looked up before take() shortens `rest`, so the log line can still name the character.
        const std::string_view character = utf8::first(rest, 1);
        const auto found = m_font->glyphs.find(utf8::take(rest));
        if (found == m_font->glyphs.end()) {
            log::error("no glyph for {} in {}", character, m_font->file);
            continue;
        }
        const auto& [area, offset, advance] = found->second;
        // Glyph offsets run down from the line's top, but y runs up: line height 40, offset 5 and
        // glyph height 20 put the bottom edge at 15.
        const Point corner{pen + offset.x, m_font->lineHeight - offset.y - area.height};
        m_quads.push_back({Rect::of(corner, area.size()), Frame{m_page, area}.shares()});
        pen += advance;
    }
    setSize({pen, m_font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    for (const Quad& quad : m_quads) renderer.draw({m_page, state.color}, state.toWorld, quad);
}

}  // namespace engine
