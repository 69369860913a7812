// Tells how long the player's exchanged head frame, card back and table skin remain valid.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class ExchangeItemInfo : public Popup {
public:
    static void show(engine::Node* parent) { engine::make<ExchangeItemInfo>()->open(parent); }
    /// Whether the notice would have anything to list.
    static bool hasValidItem();

    ExchangeItemInfo();

private:
    struct Row {
        engine::Ref<engine::Label> name;
        engine::Ref<engine::Label> timeLeft;
    };

    void bind(LayoutBindings& layout) override;
    void updateList();

    std::array<Row, 3> m_rows;
};
