// The strip of prop buttons on another player's profile: flower, kiss, rock and egg, and the two cards when the bag
// holds them. A short swipe turns it by one button; only a touch that stays put lets a button act.
#pragma once

#include <array>

#include "engine/widgets/ScrollView.h"
#include "table/props/DesktopCell.h"

class DesktopPanel : public engine::Node {
public:
    /// For the player of that character id.
    static engine::Ref<DesktopPanel> create(std::uint32_t charId);
    DesktopPanel();

    /// `platformId` is the platform user whom the profile shows, or empty.
    void setOtherLayer(engine::Node* profile, std::string_view platformId = {});
    void refresh(std::uint32_t charId);
    void setGray();
    void setNormal();
    int cellCount() const { return m_count; }
    DesktopCell* cellOf(DESKTOPEFFECTTYPE kind) const;

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<engine::Node> m_container;
    std::array<engine::Ref<DesktopCell>, 6> m_cells;
    int m_count = 0;
    engine::Point m_touchStart;
};
