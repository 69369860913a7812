// Asks before a join request is accepted.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class ClubCareTip : public Popup {
public:
    explicit ClubCareTip(const stClubGamerCare& request);

private:
    void bind(LayoutBindings& layout) override;
    // Closes the popup whether or not an answer could be sent.
    void accept();

    // A copy, since the page replaces its request list on each new answer.
    stClubGamerCare m_request;
    engine::Ref<engine::Label> m_gamerName;
};
