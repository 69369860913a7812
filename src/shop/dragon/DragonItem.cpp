/*
 * Fills one row of the hunt from a ball's standing. setProperty works out the prop id, chooses the
 * free or the held look and queues the ball's picture. showHeld also asks for the holder's head
 * and name, which onEventDone puts in when an answer for the same account arrives. onFollow relies
 * on the account and the flag that showHeld stored.
 */
#include "shop/dragon/DragonItem.h"

#include "common/config/ServerUrls.h"
#include "common/text/PictureNames.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "shop/dragon/DragonMain.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "state/props/PropManager.h"

using namespace engine;

namespace {

constexpr Size kRowSize{931, 95};
constexpr std::int64_t kSecondsADay = 86'400;
constexpr std::int64_t kSecondsAnHour = 3'600;
/// Where the ball stands: on the left of a free row, and in the middle of a held one.
constexpr float kFreeIconX = 61;
constexpr float kFreeStarX = 129;
constexpr float kHeldIconX = 468;
constexpr float kHeldStarX = 536;
constexpr float kFollowPause = 2;

constexpr std::string_view kBallNames[] = {"一星尨珠", "二星尨珠", "三星尨珠", "四星尨珠",
                                           "五星尨珠", "六星尨珠", "七星尨珠"};

void placeX(Node* node, float x) {
    node->setPosition({x, node->position().y});
}

}  // namespace

DragonItem::DragonItem() {
    loadLayout("dragonBagcell");
    setSize(kRowSize);
}

void DragonItem::bind(LayoutBindings& layout) {
    layout.member("dragonBg", m_bg);
    layout.member("dragonIcon", m_icon);
    layout.member("ownerSprite", m_ownerSprite);
    layout.member("dragonStar", m_star);
    layout.member("ownerName", m_ownerName);
    layout.member("ownerLv", m_ownerLv);
    layout.member("getBtn", m_getBtn);
    layout.member("followBtn", m_followBtn);
    layout.member("addFbtn", m_addFbtn);
    layout.member("day", m_day);
    layout.member("dayTTF", m_dayTTF);
    layout.handler("onGet", [this] { DragonMain::addNotice(m_propID); });
    layout.handler("onFollow", [this] { onFollow(); });
}

std::string DragonItem::timeLeftText(std::int64_t seconds) {
    // Adding a day less one second makes the division round up: 90,000 seconds give (90,000 +
    // 86,399) / 86,400 = 2 days, and exactly 86,400 stay 1.
    if (seconds >= kSecondsADay) return fmt::format("{}天", (seconds + kSecondsADay - 1) / kSecondsADay);
    // Hours round down, so 7,199 seconds show 1 hour. 1,800 seconds would give 0, which the
    // minimum lifts to 1.
    return fmt::format("{}小时", std::max<std::int64_t>(1, seconds / kSecondsAnHour));
}

void DragonItem::setProperty(const Proto::ball_Player& standing) {
    // Ball ids count from 1: ball 1 has the id kFirstDragonBall itself, and ball 7 that id plus 6.
    m_propID = static_cast<std::uint16_t>(PropId::kFirstDragonBall - 1 + standing.ballID);
    const PropItemInfo* entry = PropManager::getIntance()->getConfig(m_propID);
    // Without an entry for the ball the row keeps its earlier look, though m_propID has already
    // changed.
    if (!entry) return;
    // The expiry is widened to 64 bits first, so one that has passed gives a negative number of
    // seconds.
    const std::int64_t secondsLeft = static_cast<std::int64_t>(standing.expiry) - clientState().getServerTime();
    // A ball whose time has run out counts as free even if the standing still names a holder; 0
    // seconds left is already too late.
    if (standing.charID == 0 || secondsLeft <= 0) {
        showUnheld();
    } else {
        showHeld(standing, secondsLeft);
    }
    const std::string url = getConfigUrl() + "/res/item/" + entry->picture;
    log::debug("strIconUrl=============={}", url);
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_icon);
    // Back to an index from 0: ball 3 takes kBallNames[2]. A ball outside the table leaves the
    // label's text alone.
    const int ball = m_propID - PropId::kFirstDragonBall;
    if (ball >= 0 && ball < static_cast<int>(std::size(kBallNames))) m_star->setText(kBallNames[ball]);
}

void DragonItem::showUnheld() {
    m_holder = 0;
    // The members point to different node classes, and the casts give the list a single element
    // type.
    for (Node* node : {static_cast<Node*>(m_ownerLv), static_cast<Node*>(m_addFbtn), static_cast<Node*>(m_followBtn),
                       static_cast<Node*>(m_ownerSprite), static_cast<Node*>(m_ownerName), static_cast<Node*>(m_day),
                       static_cast<Node*>(m_dayTTF)}) {
        node->setVisible(false);
    }
    m_getBtn->setVisible(true);
    placeX(m_icon, kFreeIconX);
    placeX(m_bg, kFreeIconX);
    placeX(m_star, kFreeStarX);
}

void DragonItem::showHeld(const Proto::ball_Player& standing, std::int64_t secondsLeft) {
    placeX(m_icon, kHeldIconX);
    placeX(m_bg, kHeldIconX);
    placeX(m_star, kHeldStarX);
    m_day->setVisible(true);
    m_dayTTF->setVisible(true);
    m_holder = standing.charID;
    m_addFbtn->setVisible(false);
    m_ownerLv->setVisible(false);
    // A player can't follow himself, so his own ball shows no button.
    m_followBtn->setVisible(m_holder != clientState().role().charID);
    m_day->setText(timeLeftText(secondsLeft));
    m_ownerSprite->setVisible(true);
    m_ownerName->setVisible(true);
    m_getBtn->setVisible(false);
    m_account = standing.account.str();
    // Looked up once, for onFollow to read later. DragonMain rebuilds its rows on UserDataArrived,
    // so a holder who becomes known afterwards gets a fresh lookup.
    m_holderKnown = CVornGenerate::sharedVornGenerate()->GetVornUserData(m_account) != nullptr;
    ChannelManager::getIntance()->getDeskHeadPhp(m_account);
}

void DragonItem::onEventDone(Event id, const EventData& data) {
    if (id != Event::HeadPictureAnswered) return;
    const auto* head = data.as<HeadData>();
    // The answer may be for another row's holder, so the account has to match. The test for an
    // empty account keeps a row that has had no holder from matching an answer with an empty id.
    if (!head || m_account.empty() || head->vornid != m_account) return;
    // The sheet's small head, at the layout's size.
    const Size size = m_ownerSprite->size();
    m_ownerSprite->setPicture(Tools::smallHeadPicture(head->faceid));
    m_ownerSprite->setSize(size);
    m_ownerName->setText(head->nickname);
}

void DragonItem::onFollow() {
    if (!m_holderKnown) return;
    Proto::stFollowFriendC request;
    request.account.fill(m_account);
    SendLoginServerData(request);
    // The button rests for two seconds, so quick taps send one request.
    m_followBtn->setEnabled(false);
    timers().after("follow", kFollowPause, [this] { m_followBtn->setEnabled(true); });
}
