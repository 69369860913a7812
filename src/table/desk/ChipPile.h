// Chips that lie on the felt with their amount beside them: a bet or a pot.
#pragma once

#include "engine/nodes/Label.h"
#include "state/table/GameData.h"
#include "ui/base/QxLayoutReader.h"

class ChipPile {
public:
    void bind(LayoutBindings& layout, std::string_view chips, std::string_view label, std::string_view back);

    /// Without chips the pile is hidden.
    void show(Chips amount);
    void hide() { show(0); }
    bool isVisible() const { return m_amount > 0; }
    Chips amount() const { return m_amount; }

    engine::Point position() const { return m_chips->position(); }
    /// Where a flying stack must stand to take the pile's place.
    engine::Point corner() const { return m_chips->box().origin(); }

private:
    engine::Ref<engine::Node> m_chips;
    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::Node> m_back;
    Chips m_amount = 0;
    // As laid out: an amount that even at the least type is wider than its room widens the plate towards its right,
    // and moves the amount with it.
    float m_backWidth = 0;
    float m_room = 0;
    engine::Point m_backAt, m_labelAt;
};
