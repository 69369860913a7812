// One row of the collusion report: a seated player's head, name and tick.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

/// What the row shows of a seated player, copied when the dialog is built.
struct ReportedPlayer {
    std::uint32_t charId = 0;
    std::string name;
    std::string platformId;
};

class ShuanghuangCell : public View {
public:
    ShuanghuangCell();

    void setPorperty(const ReportedPlayer& player);
    /// Flips the tick and gives its new state.
    bool setSelStatus();
    void setSelStatus(bool selected);
    bool getSelStatus() const { return m_selected; }

private:
    void bind(LayoutBindings& layout) override;

    bool m_selected = false;
    engine::Ref<engine::Node> m_cellBg;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<engine::Sprite> m_headIcon;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Node> m_checked;
};
