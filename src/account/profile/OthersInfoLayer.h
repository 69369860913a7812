// Another player's profile: who he is, his figures, master level and rank, photos and frames, and what the player can
// do to him: ask him as a friend, give him chips, follow him into his room, report him, or throw a prop at him.
//
// The player is known by a platform user, by a character id, or by both; the panel asks for what is missing and
// redraws when it comes. It keeps a copy of the user and the id of the role, never a pointer into a store.
// The constructor does what a factory and an init operation would; the close button calls HideLayer directly.
#pragma once

#include <array>
#include <optional>

#include "account/profile/MasterLevelView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "platform/vorn/VornUser.h"
#include "proto/Role.h"
#include "proto/Social.h"
#include "ui/base/Dialog.h"
#include "ui/widgets/VipHeadFrame.h"

class OthersInfoLayer : public Dialog {
public:
    /// Set on each panel that shows another player; a parent holds at most one.
    static constexpr int kProfileTag = 1575836;

    /// Refused while the parent holds a profile, and for a user without the game.
    static void showOtherinfoLayer(engine::Node* parent, const stVornUserData* user, std::uint32_t charId);
    /// From a seat at the table, which knows the name and perhaps the account.
    static void showOtherinfoLayerAndName(engine::Node* parent, const stVornUserData* user, std::uint32_t charId,
                                          std::string_view name, std::string_view account);
    /// The panel opened last, until it closes; the collusion report closes it through this.
    static inline engine::Weak<OthersInfoLayer> INSTANCE;

    OthersInfoLayer(const stVornUserData* user, std::uint32_t charId, std::string_view account);

    void setPlayerName(std::string_view name);
    void HideLayer();
    /// Removes the panel at once, as when another dialog opens.
    void hide() override { removeFromParent(); }
    void backKeyPressed() override { HideLayer(); }
    void onEventDone(Event id, const EventData& data) override;

    std::uint32_t charId() const { return m_charId; }
    const stVornUserData* user() const { return m_user ? &*m_user : nullptr; }

protected:
    /// For a twin that finds the player in its own way; it calls start() from its constructor.
    struct Twin {};
    OthersInfoLayer(Twin, const stVornUserData* user, std::uint32_t charId);
    void start();

    /// The role from the cache, by the id or else by the user's account.
    const Proto::stRoleMainData* role() const;
    bool isPhoneAccountChannel() const;

    virtual void fetchRole();
    /// The head, the name and the chips; the rest of UpdateDisplay is common.
    virtual void showIdentity(const Proto::stRoleMainData* role);
    virtual void freshHeadList();
    virtual void updateSentChipTimes();
    virtual void freshDashifen1();
    virtual void freshDashifen2();
    virtual void sendphp();
    virtual void parseRtn(std::string_view answer);
    virtual void linkPropStrip(engine::Node* strip);

    void UpdateDisplay();
    /// A packaged head, at the size of the layout's.
    void showBigHead(const std::string& picture);
    void showChips(const Proto::stRoleMainData* role);
    void showMaster();

    std::optional<stVornUserData> m_user;
    std::uint32_t m_charId = 0;
    engine::Ref<engine::Sprite> m_bigHead;
    engine::Ref<engine::Sprite> m_girlIcon;
    engine::Ref<engine::Sprite> m_boyIcon;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_age;
    engine::Ref<engine::Label> m_starSign;
    engine::Ref<engine::Label> m_chips;
    engine::Ref<engine::Label> m_masterScore;
    engine::Ref<engine::Label> m_times;
    engine::Ref<engine::Node> m_rightBg;
    engine::Ref<engine::Button> m_gift;
    MasterLevelView m_master{"Lv{}_image.png"};

private:
    void bind(LayoutBindings& layout) override;
    void bindLabels(LayoutBindings& layout);
    void bindButtons(LayoutBindings& layout);
    void entered() override;
    void onClickblack() override {}

    void showUser();
    void showFigures(const Proto::stRoleMainData* role);
    void showFriendButtons();
    void showCoinMerchant();
    void updateNobleHeadFrame();
    void OnAddFriendClick();
    void delayEnable();
    void countDownTimer();
    void onGift();
    void onFollow(engine::Node& button);
    void onJuBao();
    void report(Proto::ReportReason reason);
    void onShuangHuang();
    void onCellClick(int index);
    void nodeChangeHead(std::string_view headId);
    void onRoleArrived(const Proto::stRoleMainData* arrived);

    std::string m_account;
    /// What the table called him; it stands in place of the nickname of a record.
    std::optional<std::string> m_tableName;
    bool m_reportMode = false;
    engine::Ref<engine::Label> m_countDown, m_sign, m_charm, m_position, m_hands, m_winRate, m_potRate, m_finishRate,
        m_largestWin, m_tournaments, m_masterExp, m_sngWins, m_id, m_fee, m_fee1, m_fee2;
    engine::Ref<engine::Sprite> m_vipIcon, m_headFrame, m_lastBought, m_reasons;
    engine::Ref<engine::Button> m_addFriend, m_follow, m_platformVip, m_platformVipSmall, m_nobleVip, m_reportButton;
    engine::Ref<engine::Node> m_propPanel;
    engine::Ref<engine::Sprite> m_vipMark;
    engine::Ref<engine::ScrollView> m_photos;
    engine::Ref<VipHdFmFangNode> m_vipFrame;
};
