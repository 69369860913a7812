// One member's row, on the members tab and the assets tab: head, name, level, post, contribution and last login.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

struct stVornUserData;

class ClubMember : public View {
public:
    ClubMember();

    void setPorperty(const stClubGamerInfo& record);
    void setSelected(bool selected) { m_backBg->setVisible(selected); }
    /// Null for a user that the platform has not delivered.
    void refreshVornInfo(const stVornUserData* user);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;

    stClubGamerInfo m_record;
    engine::Ref<engine::Node> m_backBg;
    engine::Ref<engine::Sprite> m_icon, m_headframe;
    engine::Ref<engine::Label> m_nameTTF, m_levelTTF, m_postTTF, m_contibutTTF, m_lastLoginTTF;
};

/// The platform's head and frame of a user, shared by every club row that shows a person.
void showClubPerson(const stVornUserData& user, engine::Sprite& head, engine::Sprite& frame);
