// A picture of which only a share shows: a bar that fills from the left, or a sector that grows clockwise from the top.
#pragma once

#include "engine/nodes/NineSliceSprite.h"

namespace engine {

/// A bar with insets keeps both of its ends; one without is cut off.
class Progress : public NineSliceSprite {
public:
    enum class Shape { Bar, Radial };

    explicit Progress(std::string_view picture = "", Shape shape = Shape::Bar)
        : NineSliceSprite(picture), m_shape(shape) {}

    void setShape(Shape shape) { m_shape = shape; }
    /// 0 to 100; 0 at first.
    void setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }
    float percent() const { return m_percent; }
    /// From the right, or anticlockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

private:
    void drawPicture(Renderer& renderer, const Paint& paint, const Transform& toWorld) override;
    void drawBar(Renderer& renderer, const Paint& paint, const Transform& toWorld) const;
    void drawSector(Renderer& renderer, const Paint& paint, const Transform& toWorld) const;

    Shape m_shape;
    float m_percent = 0;
    bool m_reversed = false;
};

}  // namespace engine
