// The page's first tab: the club and its head, with the buttons that fit the player's standing.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

struct stVornUserData;

class ClubItemInfo : public View {
public:
    static engine::Ref<ClubItemInfo> createClubItemInfo(const stClubInfomation& record, engine::Point position);

    // Leaves the tab with the club's figures but without a head or buttons; refreshData completes
    // it.
    explicit ClubItemInfo(const stClubInfomation& record);

    /// Keeps the record, which the upgrade then reads.
    void refreshClubInfo(const stClubInfomation& record);
    // Decides the buttons anew on each call. own is read only when isMember is true.
    void refreshData(const stClubGamerInfo& head, const stClubGamerInfo& own, bool isMember);
    // Overwrites the head's names taken from the club record with the platform's nickname. Null
    // changes nothing.
    void refreshVornInfo(const stVornUserData* user);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onStepLevel();
    void openConfirm(enumClubTipType kind, engine::Node* parent);

    // A copy replaced by refreshClubInfo. onStepLevel tests its level and hands it to the upgrade
    // dialog, so a stale copy would offer the wrong level.
    stClubInfomation m_club;
    // Its account is the key for the platform lookup and is empty until refreshData stores a head.
    stClubGamerInfo m_head;
    engine::Ref<engine::Node> m_info9sprite2, m_clubCont, m_gamerCont;
    engine::Ref<engine::Sprite> m_clubAvatar, m_gamerAvatar, m_gamerheadframe;
    engine::Ref<engine::Label> m_nameLabe, m_levelLabel, m_createrLabel, m_personLabel, m_activeLabel, m_assetLabel,
        m_clubXYLabel, m_createrName, m_createrLevel, m_gerenjianshao;
    engine::Ref<engine::Button> m_stepLevelBtn, m_outClubBtn, m_runinClubBtn, m_jiesanClubBtn;
};
