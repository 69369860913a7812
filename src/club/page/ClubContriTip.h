// Asks before a contribution, and refuses one that the player cannot pay or the club's level cannot hold.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class ClubContriTip : public Popup {
public:
    explicit ClubContriTip(const stClubContriInfo& option);

private:
    void bind(LayoutBindings& layout) override;
    void onOk();

    stClubContriInfo m_option;
    engine::Ref<engine::Label> m_chip, m_activeDu, m_GongXianDu;
};
