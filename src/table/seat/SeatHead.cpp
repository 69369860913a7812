/*
 * Draws a seat's head from the player's data: picture, frame, dragon balls, dealer's mark and
 * badge. bind() must run first, since the other methods use the nodes it finds. Between two draws
 * the setters mostly record state, such as the picture's name or the master's mark, and show()
 * turns that state into what is visible. show() settles the VIP flag before it picks a frame, and
 * places the badge last, because the badge's corner depends on which balls and marks are showing.
 */
#include "table/seat/SeatHead.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/text/PictureNames.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"

using namespace engine;

namespace {

constexpr float kOwnHeadScale = 1.2f;

}  // namespace

void SeatHead::bind(LayoutBindings& layout) {
    layout.member("m_background", m_background);
    layout.member("headGround", m_ground);
    layout.member("m_pictureSprite", m_pictureSprite);
    layout.member("m_backHead_Boy", m_backHead_Boy);
    layout.member("m_backHead_Girl", m_backHead_Girl);
    layout.member("rHeagBg", m_rHeagBg);
    layout.member("drgon", m_drgon);
    layout.member("exchangeBorder", m_pExchangeBorder);
    layout.member("vipFrame", m_pVipFrame);
    layout.member("hgLogo", m_hgLogo);
    layout.member("vornVipIcon", m_pVornVipIcon);
    for (std::size_t i = 0; i < m_balls.size(); ++i) layout.member(fmt::format("l{}", i + 1), m_balls[i]);
    m_background->setCascadeColor(true);
    // placeBadge() moves this node, so the layout's point is kept apart; the other corners are
    // mirrored from it.
    m_badgeLayoutAt = m_pVornVipIcon->position();
}

void SeatHead::keepBadgeFromBubble(bool isBubbleOnLeft) {
    m_isBubbleOnLeft = isBubbleOnLeft;
    placeBadge();
}

// With a head of 100 by 100 and a layout point of (20, 90), a bubble on the right gives the
// corners (20, 90), (80, 10) and (20, 10) in that order. A bubble on the left mirrors x: (80, 90),
// (20, 10), (80, 10).
void SeatHead::placeBadge() {
    // The upper corner away from the bubble, else a lower one, the bubble's side first: the bubble's tail runs to the
    // upper corner on its side, and the balls fill the right-hand side from the top.
    const float awayX = m_isBubbleOnLeft ? m_background->width() - m_badgeLayoutAt.x : m_badgeLayoutAt.x;
    const float lowY = m_background->height() - m_badgeLayoutAt.y;
    const Point corners[] = {{awayX, m_badgeLayoutAt.y}, {m_background->width() - awayX, lowY}, {awayX, lowY}};
    for (const Point corner : corners) {
        // The badge has to stand at the corner before the test, which reads the box of the node
        // itself.
        m_pVornVipIcon->setPosition(corner);
        if (!badgeCoversAnother()) return;
    }
    // All three corners are taken: the overlap is accepted at the preferred one.
    m_pVornVipIcon->setPosition(corners[0]);
}

// Hidden nodes don't count, so the balls and the dealer's mark must have their visibility set
// before this is asked.
bool SeatHead::badgeCoversAnother() const {
    const Rect badge = m_pVornVipIcon->box();
    const auto covers = [&badge](const Ref<Node>& node) { return node->isVisible() && node->box().overlaps(badge); };
    return std::ranges::any_of(m_balls, covers) || covers(m_hgLogo);
}

// The bubble's side is kept, as it belongs to the seat and not to the player who left.
void SeatHead::forgetPlayer() {
    m_headFile.clear();
    m_isMaster = false;
    m_bVipFrame = false;
}

void SeatHead::nodeChangeHead(std::string_view headId) {
    m_headFile = Tools::smallHeadPicture(headId);
}

void SeatHead::updateVipFrame(const PlayerData& player) {
    const int level = clientState().getVipLevByCharid(player.charID);
    m_bVipFrame = level > 0;
    if (m_bVipFrame) m_pVipFrame->setDate(static_cast<enumVipLevel>(level));
}

void SeatHead::show(const PlayerData& player, bool isOwn, const stVornUserBaseData* user) {
    m_background->setScale(isOwn ? kOwnHeadScale : 1);
    m_ground->setScale(isOwn ? kOwnHeadScale : 1);
    showPicture(player, isOwn);
    // A player without a description gets the boy's back.
    const bool isGirl = user && user->isGirl();
    m_backHead_Girl->setVisible(isGirl);
    m_backHead_Boy->setVisible(!isGirl);

    const std::uint32_t boughtGold =
        isOwn ? +clientState().role().buyGold : clientState().getUserBuyGold(player.charID);
    // Without bought gold the VIP flag stays as the last updateVipFrame() or forgetPlayer() left
    // it.
    if (boughtGold != 0) updateVipFrame(player);
    refreshHead(player, user);
    showBadges(player, isOwn, user);
}

// The first name that applies wins: the web service's, the own default, a photo by sex for a
// player without a platform account, then head 100. A picture that is already up is left alone.
void SeatHead::showPicture(const PlayerData& player, bool isOwn) {
    std::string picture = m_headFile;
    if (picture.empty() && isOwn) picture = "head_bg_self.png";
    if (picture.empty() && player.platformID.empty()) picture = player.sex != 0 ? "photo_girl.png" : "photo_boy.png";
    if (picture.empty()) picture = Tools::smallHeadPicture("100");
    if (picture == m_pictureSprite->pictureName()) return;
    m_pictureSprite->setPicture(picture);
    m_pictureSprite->setSize(m_background->size());
}

void SeatHead::refreshHead(const PlayerData& player, const stVornUserBaseData* user) {
    bool isFramed = false;
    // The order of the calls below is the rank of the frames. A master with a VIP level gets the
    // master's frame, and the VIP frame is then hidden because isFramed is set. A frame that loses
    // must still be offered, or it would stay visible from an earlier draw.
    const auto offer = [&isFramed](Node& frame, bool isEarned) {
        frame.setVisible(isEarned && !isFramed);
        isFramed |= isEarned;
    };
    offer(*m_rHeagBg, m_isMaster);
    offer(*m_drgon, PropManager::getIntance()->isDragon(player.charID));
    offer(*m_pExchangeBorder, player.isExistExchange());
    offer(*m_pVipFrame, m_bVipFrame);
    m_pExchangeBorder->setPlayerData(player, user ? std::optional(user->isGirl()) : std::nullopt);
}

void SeatHead::showBadges(const PlayerData& player, bool isOwn, const stVornUserBaseData* user) {
    const PropManager* props = PropManager::getIntance();
    const int balls = isOwn ? props->getdragonNum() : props->getDragonballNumByCharID(player.charID);
    // Three balls light the first three nodes; a count above seven lights none.
    for (int i = 0; i < std::ssize(m_balls); ++i) m_balls[i]->setVisible(i < balls && balls <= std::ssize(m_balls));

    m_hgLogo->setVisible(clientState().isHG(player.charID));
    m_pVornVipIcon->setVisible(user && user->isVornVipUser() && !props->isDragon(player.charID));
    // The badge is visible only if `user` was not null in the line above, so it can be read here.
    if (m_pVornVipIcon->isVisible()) m_pVornVipIcon->setPicture(user->isGirl() ? "VipIcongirl.png" : "VipIconboy.png");
    placeBadge();
}
