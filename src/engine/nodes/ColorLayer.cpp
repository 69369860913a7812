/*
 * Fills the node's box with a single quad, using the colour of the draw state and no picture.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.draw({.color = state.color}, state.toWorld, Quad{Rect::of({}, size())});
}

}  // namespace engine
