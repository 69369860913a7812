// One club's page over the hall, in five tabs: the club, its members, contributions, join requests and the asset
// pool. It works out the player's standing from the member and request lists and decides what he may open and do.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class ClubItemInfo;
class ClubItemMember;
class ClubItemContri;
class ClubItemCare;
class ClubItemAsset;

enum class enumClubInfoButton { Info = 0, Members = 1, Contributions = 2, Requests = 3, Assets = 4 };

class ClubInfo : public Popup, public Veziv::UI::TextFiledEvent {
public:
    /// While the page exists.
    static inline ClubInfo* INSTANCE = nullptr;

    static engine::Ref<ClubInfo> createClubInfo(const stClubInfomation& record);

    explicit ClubInfo(const stClubInfomation& record);
    ~ClubInfo() override;

    /// Lists requested for another club than this page's are dropped.
    void handleClubMembers(std::uint32_t clubID, std::string_view text);
    void handleClubCare(std::uint32_t clubID, std::string_view text);
    void refreshCurClubInfo(const stClubInfomation& record);
    void closeClub() { close(); }
    void clearSelfInfo();
    void changeMemberItemBtn();
    void refreshItemsData() { clubs::requestMembers(m_club.clubID); }
    void refreshItemCare() { clubs::requestJoinRequests(m_club.clubID); }
    void setProperty(const stClubInfomation& record) { m_club = record; }

    void openTab(enumClubInfoButton tab);

    // What the tabs and confirms read.
    std::uint32_t clubId() const { return m_club.clubID; }
    const stClubInfomation& club() const { return m_club; }
    const stClubGamerInfo& ownRecord() const { return m_ownRecord; }
    const stClubGamerInfo& headRecord() const { return m_headRecord; }
    const std::vector<stClubGamerInfo>& members() const { return m_members; }
    bool isMember() const { return m_isMember; }
    bool hasApplied() const { return m_hasApplied; }
    void markApplied() { m_hasApplied = true; }
    /// Follows the player's own-club record.
    static bool isInAClub();

    void onEventDone(Event id, const EventData& data) override;
    void onTextEditFinish() override;

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void setBtnState(enumClubInfoButton tab);
    void setItemLayerVisible(enumClubInfoButton tab);
    bool mayManage();
    /// Says so when the open tab's list has no rows.
    void showEmptyState();
    void showAutoJoin();
    void saveJoinSettings();
    void showChips(std::int64_t chips);
    engine::Size tableSize() const;
    void placeTable(engine::Node& table);

    stClubInfomation m_club;
    stClubGamerInfo m_ownRecord;
    bool m_isMember = false;
    bool m_hasApplied = false;
    stClubGamerInfo m_headRecord;
    std::vector<stClubGamerInfo> m_viceHeads;
    engine::Ref<ClubItemInfo> m_infoTab;
    engine::Ref<ClubItemMember> m_membersTab;
    engine::Ref<ClubItemContri> m_contriTab;
    engine::Ref<ClubItemCare> m_careTab;
    engine::Ref<ClubItemAsset> m_assetTab;
    std::vector<stClubContriInfo> m_options = clubs::contributionOptions();
    std::vector<stClubGamerInfo> m_members;
    std::vector<stClubGamerCare> m_requests;
    bool m_autoJoin = false;
    enumClubInfoButton m_currentTab = enumClubInfoButton::Info;

    engine::Ref<engine::Node> m_bg, m_cLinkNode, m_dLinkNode, m_linkNode, m_eLinkNode, m_bgSprite, m_linkSprite2;
    std::array<engine::Ref<engine::Button>, 5> m_tabButtons;
    engine::Ref<engine::Label> m_myChouMaTTF, m_myGongXianDuTTF, m_autoChips, m_emptyListText;
    engine::Ref<engine::Node> m_emptyList;
    engine::Ref<engine::Node> m_foldUnchecked, m_foldChecked;
    engine::Ref<engine::Node> m_dLinkBtn1, m_dLinkBtn2, m_dLinkBtn3;
};
