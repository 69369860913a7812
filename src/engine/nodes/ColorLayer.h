// A rectangle of one colour, placed by its bottom-left corner.
#pragma once

#include "engine/scene/Director.h"

namespace engine {

class ColorLayer : public Node {
public:
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color = {}, Size size = windowSize());

private:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
