// The card slot panel: five columns of card backs that roll one after another, left to right, when the start button
// is pressed. It talks to no server and pays nothing.
#pragma once

#include <array>

#include "activity/slots/MachineCell.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class slotMachine : public View {
public:
    static constexpr int kColumns = 5;
    /// The cards that each roll runs through beyond the resting ten.
    static constexpr int kRollValue = 3;

    slotMachine();

    void OnStartBtnClick();
    void scrollend();

    int rollingIndex() const { return m_rolling; }
    const std::array<engine::Ref<MachineCell>, kColumns>& columns() const { return m_columns; }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Button> m_start;
    std::array<engine::Ref<MachineCell>, kColumns> m_columns;
    int m_rolling = 0;
};
