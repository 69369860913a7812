/*
 * Keeps the state in m_on and the face's picture in step with it; a tap flips both through setOn()
 * before it notifies.
 */
#include "engine/widgets/Switch.h"

namespace engine {

Switch::Switch(std::string_view onPicture, std::string_view offPicture)
    : m_onPicture(onPicture), m_offPicture(offPicture) {
    addChild(m_face, -1);
    setOn(false);
    // Follows setOn(), since the size comes from the picture.
    setSize(m_face->size());
}

void Switch::setOn(bool on) {
    m_on = on;
    m_face->setPicture(on ? m_onPicture : m_offPicture);
}

void Switch::tapped() {
    setOn(!m_on);
    notify(ControlEvent::ValueChanged);
}

void Switch::stateChanged() {
    m_face->setOpacity(isEnabled() ? 255 : 110);
}

}  // namespace engine
