/*
 * Runs the columns as a chain: the button starts column 0, and scrollend, handed to each run as
 * its callback, starts the next. The button stays disabled until the chain has ended, so two
 * chains can't share m_rolling.
 */
#include "activity/slots/slotMachine.h"

using namespace engine;

slotMachine::slotMachine() {
    loadLayout("slotmachine");
    m_start->setTitleColor({150, 150, 150}, Button::State::Disabled);
    for (int i = 0; i < kColumns; ++i) {
        auto& column = m_columns[static_cast<std::size_t>(i)];
        column = make<MachineCell>();
        column->setAnchor({0, 0});
        column->setPosition({255 + 92 * static_cast<float>(i), 300});
        column->setName(fmt::format("machineCell{}", i + 1));
        addChild(column);
    }
}

void slotMachine::bind(LayoutBindings& layout) {
    layout.member("startbtn", m_start);
    layout.handler("onStart", [this] { OnStartBtnClick(); });
}

void slotMachine::OnStartBtnClick() {
    m_start->setEnabled(false);
    m_rolling = 0;
    m_columns[0]->startRun(kRollValue, [this] { scrollend(); });
}

void slotMachine::scrollend() {
    ++m_rolling;
    // The fifth callback raises m_rolling to 5, which is no column, and the button is freed.
    if (m_rolling < kColumns) {
        m_columns[static_cast<std::size_t>(m_rolling)]->startRun(kRollValue, [this] { scrollend(); });
        return;
    }
    m_start->setEnabled(true);
}
