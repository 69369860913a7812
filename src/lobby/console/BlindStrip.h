// The strip of a console on which the player turns to a blind.
#pragma once

#include "lobby/SnappingTable.h"

class BlindStrip : public SnappingTable {
public:
    struct Style {
        float cellWidth;
        float labelX;
        float widestLabel;
        int digits;
    };

    BlindStrip(engine::Size size, const Style& style);

    void setBlinds(std::vector<std::uint32_t> smallBlinds);
    const std::vector<std::uint32_t>& blinds() const { return m_blinds; }
    /// 0 while there are none.
    std::uint32_t focusedBlind() const;
    /// Glides towards a neighbour, unless it is doing so already.
    void nudge(float distance);

private:
    engine::Ref<engine::Node> cellFor(int choice) override;
    void resting(float secondsAtRest, float frameSeconds) override;
    void moving(float frameSeconds) override { animateCells(nullptr, frameSeconds); }
    void animateCells(const engine::Node* focused, float seconds);

    Style m_style;
    std::vector<std::uint32_t> m_blinds;
};
