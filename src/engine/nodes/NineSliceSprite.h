// A sprite whose corners keep their size while its edges and middle stretch.
#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A new picture leaves a size that is not zero as it is. Where the node is too small for its corners, they shrink.
class NineSliceSprite : public Sprite {
public:
    NineSliceSprite() = default;
    explicit NineSliceSprite(std::string_view picture) : Sprite(picture) {}

    /// In place of those of the frame. Without any, the picture is simply stretched.
    void setInsets(Insets insets) { m_insets = insets; }
    Insets insets() const { return m_insets.value_or(frame().insets); }

protected:
    void pictureChanged() override;
    void drawPicture(Renderer& renderer, const Paint& paint, const Transform& toWorld) override;
    void drawSlices(Renderer& renderer, const Paint& paint, const Transform& toWorld, const Rect& box) const;

private:
    std::optional<Insets> m_insets;
};

}  // namespace engine
