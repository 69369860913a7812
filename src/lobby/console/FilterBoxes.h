// The check boxes that narrow down the rooms. Their states belong to the owner, so that two screens can share them.
#pragma once

#include <array>
#include <functional>

#include "engine/layout/LayoutBindings.h"
#include "lobby/hall/RoomPages.h"

enum class enumGameHallCheckBoxType { FiveSeats = 0, NineSeats = 1, HideFull = 2, HideEmpty = 3 };
enum class enumGameHallCheckType { Off = 0, On = 1 };

class FilterBoxes {
public:
    using Box = enumGameHallCheckBoxType;
    using States = std::array<enumGameHallCheckType, 4>;

    explicit FilterBoxes(States& states) : m_states(states) {}

    /// Binds the boxes that the layout has.
    void bind(engine::LayoutBindings& layout, const std::function<void(Box)>& tapped);
    /// Turning one number of seats on turns the other off.
    void toggle(Box box);
    void showMarks();
    RoomFilter filter(enumGameRoomType type, std::uint32_t smallBlind) const;

private:
    enumGameHallCheckType& stateOf(Box box) const { return m_states[static_cast<std::size_t>(box)]; }
    bool isOn(Box box) const { return stateOf(box) == enumGameHallCheckType::On; }

    States& m_states;
    std::vector<std::pair<Box, engine::Ref<engine::Node>>> m_marks;
};
