// What the consoles of both halls share: the blind strip and its buy-in, the filter boxes, the shop and the way back.
#pragma once

#include "engine/nodes/Label.h"
#include "lobby/RoomTerms.h"
#include "lobby/console/BlindStrip.h"
#include "lobby/console/FilterBoxes.h"
#include "ui/base/Screen.h"

class HallConsole : public Screen {
public:
    ~HallConsole() override;

    /// Has the hall choose its rooms by what the console shows.
    void resetGameMainHallData();
    const std::vector<std::uint32_t>& blinds() const { return m_strip->blinds(); }

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { onBack(); }

protected:
    HallConsole(FilterBoxes::States& checkStates, const BlindStrip::Style& stripStyle);

    void bind(LayoutBindings& layout) override;
    void entered() override;

    virtual enumGameRoomType roomType() const = 0;
    /// Takes the blinds from the room list.
    virtual void resetBlindData() = 0;
    virtual void applyFilter(const RoomFilter& filter) = 0;
    /// Asked in every frame.
    virtual RoomTerms::Carry carryAt(std::uint32_t smallBlind) const = 0;
    virtual bool acceptsButtons() const { return true; }

    /// The small blinds of the listed rooms that count, each once, in the order of the rooms' ids.
    std::vector<std::uint32_t> listedBlinds(bool (*isLeftOut)(const Proto::tRoomBase&) = nullptr) const;
    BlindStrip& strip() const { return *m_strip; }
    FilterBoxes& boxes() { return m_boxes; }

private:
    void update();
    void onCarryLabelChanged();
    void onBack();

    FilterBoxes m_boxes;
    BlindStrip::Style m_stripStyle;
    engine::Ref<BlindStrip> m_strip;
    engine::Ref<engine::Label> m_carryLabel;
    std::uint32_t m_appliedBlind = 0;
    RoomTerms::Carry m_shownCarry;
};
