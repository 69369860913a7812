// Broke relief: the player picks one of five cards, and the server decides how many free chips lie behind it.
#pragma once

#include <array>
#include <optional>

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/cards/CardNode.h"

class BrokeLayer : public Popup {
public:
    /// On the running scene.
    static void show() { engine::make<BrokeLayer>()->open(); }

    BrokeLayer();

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override;

private:
    struct Place {
        engine::Ref<engine::Node> back;
        engine::Ref<CardNode> card;
        engine::Ref<engine::Node> plate;
        engine::Ref<engine::Label> amount;
        std::size_t prize = 0;  ///< The tier that the card shows, counted from 0.
    };

    void bind(LayoutBindings& layout) override;
    void onClickblack() override {}

    void onClose();
    void request(std::size_t pick);
    void onGranted(int tier);
    void dealPrizes(std::size_t granted);
    void turn(std::size_t index);
    void turnFinish(std::size_t index);

    std::array<Place, 5> m_places;
    engine::Ref<engine::Label> m_times;
    engine::Ref<engine::Button> m_takeButton;
    std::optional<std::size_t> m_chosen;
    bool m_received = false;
};
