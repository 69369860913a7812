// The dots under the pages of the activity centre, one lit for the page shown.
#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"

class Slidingblock : public engine::Node {
public:
    void setNum(int count);
    /// Outside the dots, nothing changes.
    void setSelect(int index);
    int count() const { return static_cast<int>(m_dots.size()); }
    /// The lit dot's position, or none.
    const engine::Sprite* selected() const { return m_selected; }

private:
    std::vector<engine::Ref<engine::Sprite>> m_dots;
    engine::Ref<engine::Sprite> m_selected;
};
