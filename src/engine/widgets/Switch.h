// A control that a tap turns on or off. With other pictures it is a check box.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class Switch : public Control {
public:
    explicit Switch(std::string_view onPicture = "", std::string_view offPicture = "");

    /// Does not tell the listeners.
    void setOn(bool on);
    bool isOn() const { return m_on; }

    ControlEvent mainEvent() const override { return ControlEvent::ValueChanged; }
    std::string_view pictureName() const override { return m_face->pictureName(); }

protected:
    void tapped() override;
    void stateChanged() override;
    void resized() override { m_face->setPosition(size().center()); }

private:
    std::string m_onPicture;
    std::string m_offPicture;
    Ref<Sprite> m_face = make<Sprite>();
    bool m_on = false;
};

}  // namespace engine
