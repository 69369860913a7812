/*
 * Shows what a club gains and needs at the level after its present one, and sends the upgrade
 * request on confirmation. All figures are read once, at construction, from the configuration of
 * level + 1, so the dialog does not follow later changes to the club.
 */
#include "club/page/ClubUpGrade.h"

#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "state/DataManager.h"

// The caller must rule out the top level beforehand, since level + 1 is looked up here without a
// check. For a club at level 3 the labels read 3, 4 and 4, and the caps and costs come from the
// entry for level 4.
ClubUpGrade::ClubUpGrade(const stClubInfomation& record) : m_club(record) {
    loadLayout("lianmeng_3interfaceB_a");
    const stClubConfigInfo next = clientState().getClubConfig(record.level + 1);
    m_reUpNum->setText(std::to_string(record.level));
    m_doUpNum->setText(std::to_string(record.level + 1));
    m_upGradeNum->setText(std::to_string(record.level + 1));
    m_doUpPersonLabel->setText(std::to_string(next.memberCap));
    m_doUpAssetLabel->setText(Utilities::GetMoneyString(next.assetCap, 4));
    m_upAssetNum->setText(Utilities::GetMoneyString(next.upgradeAssets, 4));
    m_upActiveNum->setText(std::to_string(next.upgradeActivity));
}

void ClubUpGrade::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("reUpNum", m_reUpNum);
    layout.member("doUpNum", m_doUpNum);
    layout.member("doUpPersonLabel", m_doUpPersonLabel);
    layout.member("doUpAssetLabel", m_doUpAssetLabel);
    layout.member("upGradeNum", m_upGradeNum);
    layout.member("upAssetNum", m_upAssetNum);
    layout.member("upActiveNum", m_upActiveNum);
    layout.handler("onUpGrade", [this] { upgrade(); });
    layout.handler("onCancle", [this] { close(); });
}

// Sends just the club's id, not the level shown. The sound and the closing follow at once and say
// nothing about whether the server agreed.
void ClubUpGrade::upgrade() {
    Proto::stUpgradeClubC request;
    request.clubID = m_club.clubID;
    SendLoginServerData(request);
    Utilities::PlayCommonSound(enumCommonSound::LevelUp);
    close();
}
