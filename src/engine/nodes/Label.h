// A node that shows text in the game's typeface. Its size is known as soon as anything is set.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// The text takes the node's colour. The node is as large as its text unless it has a wrap width or a box.
class Label : public Node {
public:
    explicit Label(std::string_view text = "", float fontSize = 24);

    /// The size of a label that neither wraps nor shrinks.
    static Size measure(std::string_view text, float fontSize, bool bold = false);

    void setText(std::string_view text) { update(m_text, text); }
    const std::string& text() const { return m_text; }
    std::string_view shownText() const override { return m_text; }

    void setFontSize(float fontSize) { update(m_fontSize, fontSize); }
    /// As set, even while the text is shrunk.
    float fontSize() const { return m_fontSize; }
    void setBold(bool bold) { update(m_bold, bold); }
    bool isBold() const { return m_bold; }
    void setAlign(Align align) { update(m_align, align); }
    void setVerticalAlign(VerticalAlign align) { update(m_verticalAlign, align); }
    /// A copy of the text just below it; a transparent colour turns it off.
    void setShadow(Color color) { m_shadow = color; }

    /// The label is that wide and as high as its lines; 0 turns wrapping off.
    void setWrapWidth(float width) { setBox({width, 0}); }
    /// The label has that size. Its text wraps, and shrinks when it is too tall. setSize() does the same.
    void setBox(Size box) { update(m_box, box); }
    /// Text that is wider shrinks; 0 for no limit.
    void setFitWidth(float width) { update(m_fitWidth, width); }
    float fitWidth() const { return m_fitWidth; }

    /// What the lines take up, which may be less than the wrap width or the box.
    Size textSize() const { return m_layout.size(); }
    const TextLayout& layout() const { return m_layout; }

protected:
    void resized() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <class T, class Value>
    void update(T& member, const Value& value) {
        if (member == value) return;
        member = value;
        arrange();
    }
    void arrange();
    Point penOf(const TextLayout::Glyph& glyph) const;
    float choosePixelsPerUnit(const Renderer& renderer, const Transform& toWorld);
    void buildQuads(Renderer& renderer, float pixelsPerUnit);

    std::string m_text;
    float m_fontSize;
    bool m_bold = false;
    Align m_align = Align::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Center;
    Color m_shadow{0, 0, 0, 0};
    Size m_box;
    float m_fitWidth = 0;

    TextLayout m_layout;
    Size m_arrangedSize;

    // The glyphs as last drawn, in whole pixels.
    std::vector<Quad> m_quads;
    Rect m_quadBounds;
    float m_pixelsPerUnit = 0;
    float m_lastScale = 0;
    int m_glyphGeneration = 0;
};

}  // namespace engine
