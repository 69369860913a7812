/*
 * Runs a club's page from one club record and two lists that the server sends. The constructor
 * requests both lists and builds only the info tab; openTab makes the other tabs when they are
 * first opened. Member answers set the player's standing, which gates the tabs and the member
 * buttons, and new lists are pushed into whichever tabs exist. The join settings are edited
 * locally and go out only through saveJoinSettings.
 */
#include "club/page/ClubInfo.h"

#include "club/page/ClubItemInfo.h"
#include "club/tabs/ClubItemAsset.h"
#include "club/tabs/ClubItemCare.h"
#include "club/tabs/ClubItemContri.h"
#include "club/tabs/ClubItemMember.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "proto/Role.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;
using Veziv::UI::TextFiled;

namespace {

// Handlers and buttons are matched by index, and that index is cast to enumClubInfoButton, so both
// arrays must keep the order of the enum.
constexpr std::string_view kTabHandlers[] = {"onClubInfoBtn", "onMemberInfoBtn", "onGongxianBtn", "onShengheBtn",
                                             "onZicanManageBtn"};
constexpr std::string_view kTabButtons[] = {"infoBtn", "memberInfoBtn", "gongxianBtn", "shengheBtn", "zicanManageBtn"};
constexpr float kTableShortening = 15;

std::uint32_t ownCharId() {
    return clientState().role().charID;
}

}  // namespace

Ref<ClubInfo> ClubInfo::createClubInfo(const stClubInfomation& record) {
    return make<ClubInfo>(record);
}

// The layout comes first because the code below uses the nodes that bind names. The info tab is
// made here rather than on demand, since handleClubMembers, refreshCurClubInfo and
// setItemLayerVisible use it without a check.
ClubInfo::ClubInfo(const stClubInfomation& record) : Popup(Stacking::Panel), m_club(record) {
    loadLayout("lianmeng_3interfaceA");
    INSTANCE = this;
    refreshItemsData();
    refreshItemCare();
    m_infoTab = ClubItemInfo::createClubItemInfo(m_club, {});
    placeTable(*m_infoTab);
    // Undoes the shift of 1 that placeTable gives the x position of the other tabs.
    m_infoTab->setPosition({m_bg->box().x, m_bg->box().y});
    for (Node* bar : {m_cLinkNode.get(), m_dLinkNode.get(), m_eLinkNode.get(), m_linkNode.get(), m_bgSprite.get()}) {
        bar->setVisible(false);
    }
    setBtnState(enumClubInfoButton::Info);
    // placeTable leaves every table hidden, so the first tab has to be shown explicitly.
    m_infoTab->setVisible(true);
    m_autoJoin = m_club.autoJoin != 0;
    showAutoJoin();
    m_autoChips->setText(m_autoJoin ? std::to_string(m_club.autoJoinChips) : "");
    showChips(clientState().role().chips);
    m_myGongXianDuTTF->setText("我的贡献度：");
}

ClubInfo::~ClubInfo() {
    // A newer page may already have put itself here, and its pointer must survive the end of this
    // one.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void ClubInfo::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "dim");
    layout.member("bg", m_bg);
    for (std::size_t tab = 0; tab < m_tabButtons.size(); ++tab) {
        layout.member(kTabButtons[tab], m_tabButtons[tab]);
        layout.handler(kTabHandlers[tab], [this, tab] { openTab(static_cast<enumClubInfoButton>(tab)); });
    }
    layout.member("cLinkNode", m_cLinkNode);
    layout.member("dLinkNode", m_dLinkNode);
    layout.member("linkNode", m_linkNode);
    layout.member("eLinkNode", m_eLinkNode);
    layout.member("myChouMaTTF", m_myChouMaTTF);
    layout.member("myGongXianDuTTF", m_myGongXianDuTTF);
    layout.member("bgSprite", m_bgSprite);
    layout.member("linkSprite2", m_linkSprite2);
    layout.member("autoChipText", m_autoChips);
    layout.member("emptyList", m_emptyList);
    layout.member("emptyListText", m_emptyListText);
    layout.member("m_foldUnchecked", m_foldUnchecked);
    layout.member("m_foldChecked", m_foldChecked);
    layout.member("dLinkBtn1", m_dLinkBtn1);
    layout.member("dLinkBtn2", m_dLinkBtn2);
    layout.member("dLinkBtn3", m_dLinkBtn3);
    layout.handler("CloseBtn", [this] { close(); });
    // These three handlers, like the contribution and asset ones below, use a tab without checking
    // it, so they may run only after openTab has made that tab.
    layout.handler("onDLinkBtn1", [this] { m_membersTab->showWarn(enumClubTipType::Expel); });
    layout.handler("onDLinkBtn2", [this] { m_membersTab->showWarn(enumClubTipType::Appoint); });
    layout.handler("onDLinkBtn3", [this] { m_membersTab->showWarn(enumClubTipType::HandOver); });
    layout.handler("onCLinkRankBtn1", [this] {
        if (m_ownRecord.contributedToday) return MyToast::sendeToast("您今天已经捐献，不能再次捐献！");
        m_contriTab->showWarn();
    });
    layout.handler("onELinkBtn1", [this] {
        if (m_members.empty()) return MyToast::sendeToast("对不起，没有成员可以分配！");
        m_assetTab->showWarn();
    });
    layout.handler("onAssetInput", [this] {
        // Set before the field is shown, so that the finished text comes to this page's
        // onTextEditFinish.
        TextFiled::getIntance()->m_pCurrentEvent = this;
        TextFiled::getIntance()->show();
    });
    layout.handler("onCheckCareAuto", [this] {
        // Flips the page's own flag only; m_club keeps the stored setting for saveJoinSettings to
        // compare with.
        m_autoJoin = !m_autoJoin;
        showAutoJoin();
    });
    layout.handler("onLinkRankBtn1", [this] { saveJoinSettings(); });
}

void ClubInfo::exited() {
    Popup::exited();
    // The field is shared, so it is hidden only while this page is still its listener.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

bool ClubInfo::isInAClub() {
    const Proto::stMyClubMemeberS& own = clientState().getMyClubInfo();
    // The record must belong to the current character as well as name a club and a membership; one
    // of another character counts as no club.
    return own.charID == ownCharId() && own.isMember == 1 && own.clubID != 0;
}

void ClubInfo::showChips(std::int64_t chips) {
    m_myChouMaTTF->setText("我的金币：" + Utilities::GetMoneyString(chips, 4));
}

void ClubInfo::onEventDone(Event id, const EventData& data) {
    if (id != Event::ChipsRefreshed) return;
    // Data of another type gives a null pointer and leaves the shown chips as they are.
    if (const auto* chips = data.as<Proto::stRefreshChips>()) showChips(chips->chips);
}

Size ClubInfo::tableSize() const {
    return {m_bg->width(), m_bg->height() - kTableShortening};
}

void ClubInfo::placeTable(Node& table) {
    // The callers store a new table in its member before passing it, so the page keeps its own
    // reference beside that of the parent node.
    addChild(Ref<Node>(&table));
    table.setAnchor({0, 0});
    table.setPosition({m_bg->box().x + 1, m_bg->box().y});
    table.setVisible(false);
}

void ClubInfo::setBtnState(enumClubInfoButton tab) {
    for (std::size_t i = 0; i < m_tabButtons.size(); ++i) {
        // The open tab's button is disabled and the other four are enabled.
        m_tabButtons[i]->setEnabled(i != static_cast<std::size_t>(tab));
    }
}

void ClubInfo::setItemLayerVisible(enumClubInfoButton tab) {
    using enum enumClubInfoButton;
    // The info tab always exists. The others may not have been opened yet, so each is checked.
    m_infoTab->setVisible(tab == Info);
    if (m_membersTab) m_membersTab->setShown(tab == Members);
    if (m_contriTab) m_contriTab->setShown(tab == Contributions);
    if (m_careTab) m_careTab->setShown(tab == Requests);
    if (m_assetTab) m_assetTab->setShown(tab == Assets);
    m_cLinkNode->setVisible(tab == Contributions);
    m_linkNode->setVisible(tab == Requests);
    m_eLinkNode->setVisible(tab == Assets);
    // Only hidden here, never shown: whether the member buttons appear depends on the player's
    // standing, which changeMemberItemBtn decides.
    if (tab != Members) m_dLinkNode->setVisible(false);
    // Reads m_currentTab rather than the argument, so openTab must set that field before calling
    // this.
    showEmptyState();
}

void ClubInfo::showEmptyState() {
    using enum enumClubInfoButton;
    const bool listsMembers = m_currentTab == Members || m_currentTab == Assets;
    // The assets tab lists the members too, so both tabs share one test. The info and contribution
    // tabs never count as empty.
    const bool isEmpty = listsMembers ? m_members.empty() : m_currentTab == Requests && m_requests.empty();
    m_emptyList->setVisible(isEmpty);
    m_emptyListText->setText(listsMembers ? "暂无成员" : "暂无入会申请");
}

// Passes the head and vice-head only, and tells anyone else why not. It relies on the member list:
// until that has arrived, the player counts as no member.
bool ClubInfo::mayManage() {
    if (!m_isMember) {
        MyToast::sendeToast("对不起，您不是该俱乐部成员！");
        return false;
    }
    if (!m_ownRecord.isHead && !m_ownRecord.isViceHead) {
        MyToast::sendeToast("对不起，副部长及以上职位才能查看！");
        return false;
    }
    return true;
}

// Permission is checked before anything changes, so a refused tab leaves the open one as it was.
// After that the order matters: set m_currentTab, make the table if it is missing, switch
// visibility, then fill in the data.
void ClubInfo::openTab(enumClubInfoButton tab) {
    using enum enumClubInfoButton;
    switch (tab) {
        case Info:
            m_currentTab = tab;
            setBtnState(tab);
            setItemLayerVisible(tab);
            m_infoTab->refreshClubInfo(m_club);
            return;
        case Members:
            m_currentTab = tab;
            if (!m_membersTab) placeTable(*(m_membersTab = make<ClubItemMember>(tableSize())));
            setBtnState(tab);
            setItemLayerVisible(tab);
            m_membersTab->refreshData(m_members);
            return;
        case Contributions:
            if (!m_isMember) return MyToast::sendeToast("对不起，您不是该俱乐部成员！");
            m_currentTab = tab;
            // Takes the fixed options when it is made, so unlike the other tabs it needs no
            // refresh on reopening.
            if (!m_contriTab) placeTable(*(m_contriTab = make<ClubItemContri>(m_options, tableSize())));
            setBtnState(tab);
            setItemLayerVisible(tab);
            return;
        case Requests:
            if (!mayManage()) return;
            m_currentTab = tab;
            if (!m_careTab) placeTable(*(m_careTab = make<ClubItemCare>(m_requests, tableSize())));
            setBtnState(tab);
            setItemLayerVisible(tab);
            m_careTab->refreshData(m_requests);
            return;
        case Assets:
            if (!mayManage()) return;
            m_currentTab = tab;
            if (!m_assetTab) placeTable(*(m_assetTab = make<ClubItemAsset>(m_members, tableSize())));
            setBtnState(tab);
            setItemLayerVisible(tab);
            m_assetTab->refreshData(m_members);
            return;
    }
}

void ClubInfo::changeMemberItemBtn() {
    if (m_currentTab != enumClubInfoButton::Members) return;
    // An ordinary member gets the bar with these three buttons hidden. A vice-head may only expel;
    // appointing and handing over are left to the head.
    m_dLinkNode->setVisible(m_isMember);
    const bool isHead = m_isMember && m_ownRecord.isHead;
    const bool isVice = m_isMember && m_ownRecord.isViceHead;
    m_dLinkBtn1->setVisible(isHead || isVice);
    m_dLinkBtn2->setVisible(isHead);
    m_dLinkBtn3->setVisible(isHead);
}

// Rebuilds the list with the head first, the vice-head next and the others in the order received.
// With head 5 and vice-head 9, the answer 3, 9, 5 gives 5, 3 after the loop and 5, 9, 3 in the
// end.
void ClubInfo::handleClubMembers(std::uint32_t clubID, std::string_view text) {
    if (clubID != m_club.clubID)
        return engine::log::warning("a member list of club {} came to the page of {}", clubID, m_club.clubID);
    m_members.clear();
    m_viceHeads.clear();
    for (stClubGamerInfo member : clubs::parseMembers(text)) {
        // Roles come from the ids in m_club, not from the member text, so the club record has to
        // be current when a list arrives. They are set before the copies below, which carry them
        // along. Someone named as both counts as head only.
        member.isHead = member.charID == m_club.head;
        member.isViceHead = !member.isHead && member.charID == m_club.viceHead;
        if (member.charID == ownCharId()) {
            // Only ever switched on here; clearSelfInfo is what takes the membership away.
            m_isMember = true;
            m_ownRecord = member;
            m_myGongXianDuTTF->setText(fmt::format("我的贡献度：{}", member.contribution));
        }
        if (member.isHead) {
            m_headRecord = member;
            m_members.insert(m_members.begin(), member);
        } else if (member.isViceHead) {
            m_viceHeads.push_back(member);
        } else {
            m_members.push_back(member);
        }
    }
    for (const stClubGamerInfo& vice : m_viceHeads) {
        m_members.insert(m_members.empty() ? m_members.begin() : m_members.begin() + 1, vice);
    }
    m_infoTab->refreshData(m_headRecord, m_ownRecord, m_isMember);
    if (m_membersTab) m_membersTab->refreshData(m_members);
    if (m_assetTab) m_assetTab->refreshData(m_members);
    showEmptyState();
}

void ClubInfo::handleClubCare(std::uint32_t clubID, std::string_view text) {
    if (clubID != m_club.clubID)
        return engine::log::warning("join requests of club {} came to the page of {}", clubID, m_club.clubID);
    m_requests = clubs::parseJoinRequests(text);
    // Only sets the flag, so a mark made by markApplied survives a list that does not hold the
    // player yet.
    if (std::ranges::find(m_requests, ownCharId(), &stClubGamerCare::charID) != m_requests.end()) m_hasApplied = true;
    if (m_careTab) m_careTab->refreshData(m_requests);
    showEmptyState();
}

void ClubInfo::refreshCurClubInfo(const stClubInfomation& record) {
    // Roles already worked out in m_members stay as they are until the next member list.
    // setProperty stores a record in the same way but does not redraw the info tab.
    m_club = record;
    m_infoTab->refreshClubInfo(record);
}

void ClubInfo::clearSelfInfo() {
    m_isMember = false;
    // Emptied together with the flag, so that no head or vice-head rights linger in the old
    // record.
    m_ownRecord = {};
}

void ClubInfo::showAutoJoin() {
    m_foldChecked->setVisible(m_autoJoin);
    m_foldUnchecked->setVisible(!m_autoJoin);
}

void ClubInfo::onTextEditFinish() {
    const std::string typed = TextFiled::getIntance()->getText();
    if (typed.empty()) return;
    // Empty or unreadable input keeps the amount shown before. The label holds the pending value,
    // which saveJoinSettings reads back from it.
    if (!clubs::readTypedAmount(typed)) return MyToast::sendeToast("请输入一个非负的数字！");
    m_autoChips->setText(typed);
}

void ClubInfo::saveJoinSettings() {
    // A label that does not read as an amount counts as 0.
    const std::uint32_t chips = clubs::readTypedAmount(m_autoChips->text()).value_or(0);
    // Sends only a real change. With automatic joining stored as on at 500, unticking the box
    // alone sends off with 500, and ticking it again first sends nothing.
    if (m_autoJoin == (m_club.autoJoin != 0) && chips == m_club.autoJoinChips)
        return MyToast::sendeToast("未做任何改动！");
    Proto::stClubJoinSettingsC request;
    request.clubID = m_club.clubID;
    request.autoJoin = m_autoJoin;
    request.autoJoinChips = chips;
    SendLoginServerData(request);
}
