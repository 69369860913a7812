// A horizontal slider: a track, its filled part and a thumb. Turn the node for a vertical one.
#pragma once

#include "engine/nodes/NineSliceSprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class Slider : public Control {
public:
    /// As long as the track's picture, until it is given a size.
    explicit Slider(std::string_view track = "", std::string_view fill = "", std::string_view thumb = "");

    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    /// Held within the range. Only the player's changes reach the listeners.
    void setValue(double value);
    double value() const { return m_value; }

    /// Moves the track by `offset`.
    void setPosX(Point offset);
    Sprite* thumb() const { return m_thumb; }

    ControlEvent mainEvent() const override { return ControlEvent::ValueChanged; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    Rect touchArea() const override;

protected:
    void resized() override;

private:
    void follow(const Touch& touch);

    Ref<NineSliceSprite> m_track;
    Ref<NineSliceSprite> m_fill;
    Ref<Sprite> m_thumb;
    Point m_trackOffset;
    double m_minimum = 0;
    double m_maximum = 1;
    double m_value = 0;
};

}  // namespace engine
