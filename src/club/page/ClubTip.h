// The one confirm of the club's membership and posts: its kind decides the question and the request.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class ClubTip : public Popup {
public:
    static engine::Ref<ClubTip> createClubTip(enumClubTipType kind, const stClubGamerInfo& target);

    ClubTip(enumClubTipType kind, const stClubGamerInfo& target);

private:
    void bind(LayoutBindings& layout) override;
    void onOk();

    enumClubTipType m_kind;
    stClubGamerInfo m_target;
    engine::Ref<engine::Label> m_noticeLabel;
    engine::Ref<engine::Node> m_bgSprite;
};
