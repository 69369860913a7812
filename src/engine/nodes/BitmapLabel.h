// A node that shows one line of text in a font of ready-made pictures.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

/// A character that the font lacks is left out and logged as an error.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string_view fontFile = "", std::string_view text = "");

    void setFont(std::string_view fontFile);
    void setText(std::string_view text);
    const std::string& text() const { return m_text; }
    std::string_view shownText() const override { return m_text; }

private:
    void arrange();
    void draw(Renderer& renderer, const DrawState& state) override;

    const BitmapFont* m_font = nullptr;
    Ref<Texture> m_page;
    std::string m_text;
    std::vector<Quad> m_quads;
};

}  // namespace engine
