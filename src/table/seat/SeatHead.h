// The head at a seat, with what its player has earned or bought around it. Of the frames only one shows: the master's,
// else the dragon's, else the charm frame, else the VIP frame.
#pragma once

#include "platform/vorn/VornUser.h"
#include "ui/widgets/ExchangeLoveAvatarBoarder.h"
#include "ui/widgets/VipHeadFrame.h"

class SeatHead {
public:
    void bind(LayoutBindings& layout);

    /// `user` is null for a player whom the platform has not described.
    void show(const PlayerData& player, bool isOwn, const stVornUserBaseData* user);
    bool hasVipFrame() const { return m_pVipFrame->isVisible(); }
    bool isMaster() const { return m_isMaster; }
    /// Whether the web service has named the player's head.
    bool hasPicture() const { return !m_headFile.empty(); }

    // Each counts from the next show().
    void forgetPlayer();
    void setMaster(bool isMaster) { m_isMaster = isMaster; }
    void nodeChangeHead(std::string_view headId);
    void updateVipFrame(const PlayerData& player);
    /// The platform's VIP badge takes the upper corner of the head away from the seat's action bubble, whose tail
    /// would otherwise run under it, or while the seat's dragon balls or the dealer's mark show there, a lower corner
    /// that they leave free.
    void keepBadgeFromBubble(bool isBubbleOnLeft);

private:
    void showPicture(const PlayerData& player, bool isOwn);
    void refreshHead(const PlayerData& player, const stVornUserBaseData* user);
    void showBadges(const PlayerData& player, bool isOwn, const stVornUserBaseData* user);
    void placeBadge();
    bool badgeCoversAnother() const;

    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_ground;
    engine::Ref<engine::Sprite> m_pictureSprite;
    engine::Ref<engine::Node> m_backHead_Boy;
    engine::Ref<engine::Node> m_backHead_Girl;
    engine::Ref<engine::Node> m_rHeagBg;
    engine::Ref<engine::Node> m_drgon;
    engine::Ref<ExchangeLoveAvatarBoarder> m_pExchangeBorder;
    engine::Ref<VipHdFmYuanNode> m_pVipFrame;
    engine::Ref<engine::Node> m_hgLogo;
    engine::Ref<engine::Sprite> m_pVornVipIcon;
    std::array<engine::Ref<engine::Node>, 7> m_balls;

    engine::Point m_badgeLayoutAt;  // For a bubble on the right.
    bool m_isBubbleOnLeft = false;
    std::string m_headFile;  // Empty until the web service has answered.
    bool m_isMaster = false;
    bool m_bVipFrame = false;
};
