// Explains what leaving a blood table costs. Any touch closes it.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "ui/base/Screen.h"

class bloodNotice : public Screen {
public:
    bloodNotice();

    /// The range of stacks that may not leave, and what it takes to sit.
    void setLimit(unsigned lower, unsigned upper, unsigned carry);

    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;

    std::array<engine::Ref<engine::Label>, 2> m_lower;
    std::array<engine::Ref<engine::Label>, 2> m_upper;
    engine::Ref<engine::Label> m_carryNum;
};
