#include "engine/core/Object.h"

#include <limits>

namespace engine {

Object::~Object() {
    if (m_alive) *m_alive = false;
}

void Object::dropReference() const {
    if (--m_references > 0) return;
    if (m_alive) *m_alive = false;
    // A Ref taken and dropped inside a destructor must not delete the object again.
    m_references = std::numeric_limits<int>::max() / 2;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

}  // namespace engine
