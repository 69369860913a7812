// The card of a table's dealer: her platform profile, her role's figures, her master level and rank, the gifts that
// the player can send her with one tap, the day's and the month's rankings of dealers and players, and a friend request
// that may be repeated only every two minutes. It keeps copies of both records, which a reconnect may clear.
#pragma once

#include <optional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "platform/vorn/VornUser.h"
#include "proto/Dealer.h"
#include "proto/Role.h"
#include "social/ranking/rankListCell.h"
#include "ui/base/Dialog.h"
#include "ui/widgets/VipHeadFrame.h"

class CMainChargeInfoLayer : public Dialog, public engine::TableView::Source {
public:
    /// A parent holds one card at a time.
    static constexpr int kCardTag = 1575836;
    static constexpr int kFriendSpacingSeconds = 120;

    /// Nothing while the parent holds a card, or for a user who has not installed the game.
    static void ShowMainUserInfoLayer(engine::Node* parent, const stVornUserData* user,
                                      const Proto::stRoleMainData& role, std::uint32_t charId);
    /// The gift's amount as its cell writes it.
    static std::string giftText(std::uint32_t amount);

    CMainChargeInfoLayer(const stVornUserData* user, const Proto::stRoleMainData& role, std::uint32_t charId);

    /// Shrinks the card away before it goes.
    void HideLayer() { close(); }
    void hide() override { HideLayer(); }
    void backKeyPressed() override { HideLayer(); }
    /// Only its close button and the back key close the card.
    void onClickblack() override {}
    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;

    void askMasterScore();
    void showLevel();
    void UpdateDisplay();
    void showCoinMerchant(bool isGirl);
    void showNobleFrame();
    void freshDashifen1();
    void freshDashifen2();
    void askRanking(Proto::DealerRankType type);
    void switchTab(engine::Button& on, engine::Button& off, Proto::DealerRankType type);
    void showOwnRow(Proto::DealerRankType type);
    void findFriend();
    void startCountdown();
    void stepCountdown();

    int cellCount(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;
    void cellTouched(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> giftCell(engine::TableView& table, int index);
    engine::Ref<engine::Node> rankCell(engine::TableView& table, int index, Proto::DealerRankType type);

    std::optional<stVornUserData> m_user;
    Proto::stRoleMainData m_role;
    std::uint32_t m_charId = 0;
    engine::Ref<engine::TableView> m_gifts;
    engine::Ref<engine::TableView> m_dayRanking;
    engine::Ref<engine::TableView> m_monthRanking;
    int m_dayRows = 0;
    int m_monthRows = 0;

    engine::Ref<engine::Node> m_backSprite;
    engine::Ref<engine::Sprite> m_selfSprite;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<VipHdFmFangNode> m_vipFrame;
    engine::Ref<engine::Button> m_nobleBtn, m_vornVipSmall;
    engine::Ref<engine::Label> m_userName, m_userLevel, m_chipNum, m_goldNum, m_charm, m_id, m_vipLabel;
    engine::Ref<engine::Sprite> m_vipIcon;
    engine::Ref<engine::Label> m_currentNum;
    engine::Ref<engine::Progress> m_levelBar;
    engine::Ref<engine::Label> m_labelLV;
    engine::Ref<engine::Sprite> m_levelPicture, m_levelGround;
    engine::Ref<engine::Progress> m_masterBar;
    engine::Ref<engine::Sprite> m_stars[5];
    engine::Ref<engine::Label> m_rankValue;
    engine::Ref<engine::Sprite> m_upOrDown;
    engine::Ref<engine::Label> m_age, m_constell;
    engine::Ref<engine::Sprite> m_sex;
    engine::Ref<rankListCell> m_selfDay, m_selfMonth;
    engine::Ref<engine::Button> m_playerDay, m_chargeDay, m_playerMonth, m_chargeMonth;
    engine::Ref<engine::Node> m_dayEmpty, m_monthEmpty;
    engine::Ref<engine::Label> m_countDown;
    engine::Ref<engine::Button> m_findFriend;
};
