// The console of the city hall. It offers only nine-seat rooms and remembers nothing between visits.
#pragma once

#include "lobby/console/HallConsole.h"

class HallLayer;

class CCityHallConsole : public HallConsole {
public:
    explicit CCityHallConsole(HallLayer& hall);

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    enumGameRoomType roomType() const override { return enumGameRoomType::Area; }
    void resetBlindData() override;
    void applyFilter(const RoomFilter& filter) override;
    RoomTerms::Carry carryAt(std::uint32_t smallBlind) const override;

    HallLayer& m_hall;
    FilterBoxes::States m_checkStates{};
    engine::Ref<engine::Label> m_address;
};
