// One join request: the applicant's head, name, level and chips, refused at once or accepted through a confirm.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

struct stVornUserData;

class ClubCareCell : public View {
public:
    ClubCareCell();

    void setPorperty(const stClubGamerCare& request);
    void setSelected(bool selected) { m_backBg->setVisible(selected); }
    void setBtnState(bool enabled);
    void refreshVornInfo(const stVornUserData* user);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void refuse();

    stClubGamerCare m_request;
    engine::Ref<engine::Node> m_backBg;
    engine::Ref<engine::Sprite> m_headframe, m_icon;
    engine::Ref<engine::Label> m_gamerName, m_level, m_asset;
    engine::Ref<engine::Button> m_agree, m_deAgree;
};
