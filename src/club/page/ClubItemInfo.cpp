/*
 * Fills a tab with one club's figures and its head's portrait, and shows the buttons that fit the
 * player's standing. Club figures arrive through refreshClubInfo, and the head and the player's
 * own record through refreshData. Names and pictures come from the platform's user data, which may
 * be there at once or be announced later by UserDataArrived, so both paths end in refreshVornInfo.
 * The buttons send nothing themselves: they open a ClubTip or a ClubUpGrade on ClubInfo::INSTANCE,
 * and do nothing when there is no such page. Construct first, then call refreshData, since the
 * four buttons stay hidden until it runs.
 */
#include "club/page/ClubItemInfo.h"

#include "club/page/ClubInfo.h"
#include "club/page/ClubTip.h"
#include "club/page/ClubUpGrade.h"
#include "club/tabs/ClubMember.h"
#include "common/text/Money.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

// Applied after each logo request in refreshClubInfo, so a club logo is drawn at half its
// picture's size.
constexpr float kLogoScale = 0.5f;

}  // namespace

// The tab comes back hidden, so the caller has to show it. Its anchor is the corner {0, 0}, which
// makes position the place of that corner and not of the middle.
Ref<ClubItemInfo> ClubItemInfo::createClubItemInfo(const stClubInfomation& record, Point position) {
    const auto tab = make<ClubItemInfo>(record);
    tab->setAnchor({0, 0});
    tab->setPosition(position);
    tab->setVisible(false);
    return tab;
}

ClubItemInfo::ClubItemInfo(const stClubInfomation& record) : m_club(record) {
    // The layout has to be loaded first, because the labels and buttons used below are the members
    // that bind ties to it.
    loadLayout("lianmeng_3interfaceB");
    for (Label* label :
         {m_nameLabe.get(), m_levelLabel.get(), m_createrLabel.get(), m_personLabel.get(), m_activeLabel.get(),
          m_assetLabel.get(), m_clubXYLabel.get(), m_createrName.get(), m_createrLevel.get(), m_gerenjianshao.get()}) {
        // Clearing comes before refreshClubInfo, which fills some of these labels again. The
        // head's two names and the signature stay blank until refreshData or refreshVornInfo
        // supplies them.
        label->setText("");
    }
    refreshClubInfo(record);
    m_createrLevel->setText(std::to_string(m_head.level));
    for (Button* button : {m_stepLevelBtn.get(), m_outClubBtn.get(), m_runinClubBtn.get(), m_jiesanClubBtn.get()}) {
        // Whether the player is head, member or outsider is not known yet, so no button is offered
        // before refreshData decides.
        button->setVisible(false);
    }
}

void ClubItemInfo::bind(LayoutBindings& layout) {
    layout.member("info9sprite2", m_info9sprite2);
    layout.member("clubAvatar", m_clubAvatar);
    layout.member("gamerAvatar", m_gamerAvatar);
    layout.member("gamerheadframe", m_gamerheadframe);
    layout.member("nameLabe", m_nameLabe);
    layout.member("levelLabel", m_levelLabel);
    layout.member("createrLabel", m_createrLabel);
    layout.member("personLabel", m_personLabel);
    layout.member("activeLabel", m_activeLabel);
    layout.member("assetLabel", m_assetLabel);
    layout.member("clubXYLabel", m_clubXYLabel);
    layout.member("createrName", m_createrName);
    layout.member("createrLevel", m_createrLevel);
    layout.member("gerenjianshao", m_gerenjianshao);
    layout.member("stepLevelBtn", m_stepLevelBtn);
    layout.member("outClubBtn", m_outClubBtn);
    layout.member("runinClubBtn", m_runinClubBtn);
    layout.member("jiesanClubBtn", m_jiesanClubBtn);
    layout.member("clubCont", m_clubCont);
    layout.member("gamerCont", m_gamerCont);
    layout.handler("onStepLevel", [this] { onStepLevel(); });
    // Leaving, dissolving and joining share openConfirm. The kind passed here later decides both
    // the question and the request in ClubTip.
    layout.handler("onOutClub", [this] { openConfirm(enumClubTipType::Leave, ClubInfo::INSTANCE); });
    layout.handler("onJiesanClub", [this] { openConfirm(enumClubTipType::Dissolve, ClubInfo::INSTANCE); });
    layout.handler("onRuninClub", [this] {
        // Membership is tested at the moment of the tap, since it may have changed after
        // refreshData last showed the button.
        if (ClubInfo::isInAClub()) return MyToast::sendeToast("您已加入俱乐部，请勿重复加入！");
        openConfirm(enumClubTipType::Join, m_runinClubBtn->parent());
    });
}

// The parent is just a condition: null means no dialog, while the dialog itself opens on
// ClubInfo::INSTANCE. The head's record fills the target argument, but the three kinds used here
// neither name the target nor send its id.
void ClubItemInfo::openConfirm(enumClubTipType kind, Node* parent) {
    if (!ClubInfo::INSTANCE || !parent) return;
    ClubTip::createClubTip(kind, ClubInfo::INSTANCE->headRecord())->open(ClubInfo::INSTANCE);
}

void ClubItemInfo::refreshClubInfo(const stClubInfomation& record) {
    m_club = record;
    // A logo id of 0 means no logo: nothing is downloaded and the sprite keeps its present
    // picture, scale and visibility.
    if (record.logo != 0) {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(clubs::logoUrl(record.logo), m_clubAvatar);
        m_clubAvatar->setVisible(true);
        m_clubAvatar->setScale(kLogoScale);
    }
    const stClubConfigInfo current = clientState().getClubConfig(record.level);
    // Two levels are needed, because the member cap belongs to the level held and the activity
    // goal to the one after it. A club at level 3 shows its members against the cap of level 3 and
    // its activity against the upgradeActivity of level 4.
    const stClubConfigInfo next = clientState().getClubConfig(record.level + 1);
    Utilities::onCutShowText(record.name, m_nameLabe, m_nameLabe->width());
    m_levelLabel->setText(std::to_string(record.level));
    m_personLabel->setText(fmt::format("{}/{}", record.memberCount, current.memberCap));
    m_activeLabel->setText(fmt::format("{}/{}", record.activity, Utilities::GetMoneyString(next.upgradeActivity, 4)));
    m_assetLabel->setText(Utilities::GetMoneyString(static_cast<std::int64_t>(record.assets), 4));
    m_clubXYLabel->setText(record.declaration);
}

void ClubItemInfo::refreshData(const stClubGamerInfo& head, const stClubGamerInfo& own, bool isMember) {
    // The head is stored before the platform is asked, as onEventDone looks up later arrivals by
    // m_head.account.
    m_head = head;
    Utilities::onCutShowText(head.nickname, m_createrLabel, m_createrLabel->width());
    Utilities::onCutShowText(head.nickname, m_createrName, m_createrName->width());
    // The record's nickname is already on screen as a stand-by. If user data is at hand it
    // replaces the name now, otherwise the labels wait for UserDataArrived.
    if (const stVornUserData* user = CVornGenerate::sharedVornGenerate()->onRequestUserData(head.account))
        refreshVornInfo(user);
    m_createrLevel->setText(std::to_string(head.level));
    // own counts only together with isMember, so a head flag in the record of a non-member shows
    // no head buttons.
    const bool isHead = isMember && own.isHead;
    const bool hasApplied = ClubInfo::INSTANCE && ClubInfo::INSTANCE->hasApplied();
    m_stepLevelBtn->setVisible(isHead);
    m_jiesanClubBtn->setVisible(isHead);
    m_outClubBtn->setVisible(isMember && !own.isHead);
    // The outcomes exclude each other: a head sees upgrade and dissolve, another member sees
    // leave, an outsider sees join, and an outsider who has applied sees none of the four.
    m_runinClubBtn->setVisible(!isMember && !hasApplied);
}

void ClubItemInfo::refreshVornInfo(const stVornUserData* user) {
    // A null user leaves the names, signature and pictures as they are, so onEventDone can pass
    // its lookup result on unchecked.
    if (!user) return;
    Utilities::onCutShowText(user->nickname, m_createrName, m_createrName->width());
    Utilities::onCutShowText(user->nickname, m_createrLabel, m_createrLabel->width());
    m_gerenjianshao->setText(user->signText);
    showClubPerson(*user, *m_gamerAvatar, *m_gamerheadframe);
}

void ClubItemInfo::onEventDone(Event id, const EventData&) {
    // The event's data is not read, so any user's arrival leads to a fresh lookup of the head. An
    // empty account means refreshData has not supplied a head yet.
    if (id == Event::UserDataArrived && !m_head.account.empty())
        refreshVornInfo(CVornGenerate::sharedVornGenerate()->GetVornUserData(m_head.account));
}

void ClubItemInfo::onStepLevel() {
    // The number of configured levels is taken as the top level. With 10 levels, a club at 10 gets
    // the toast, while one at 9 goes on to the upgrade dialog for level 10.
    if (m_club.level >= clientState().clubLevels().size()) return MyToast::sendeToast("您已升至顶级，无法进行升级！");
    if (ClubInfo::INSTANCE) ClubUpGrade::createClubUpGrade(m_club)->open(ClubInfo::INSTANCE);
}
