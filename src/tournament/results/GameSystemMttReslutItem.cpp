/*
 * Shows one finishing place in two stages. setProperty draws the place and the prizes at once and
 * asks the platform for the player's head and name; these come back later through onEventDone,
 * which accepts only an answer for the stored account. The row itself is kept in m_row, so the
 * request can be repeated when user data arrives.
 */
#include "tournament/results/GameSystemMttReslutItem.h"

#include <fmt/format.h>

#include "common/config/ServerUrls.h"
#include "common/text/PictureNames.h"
#include "net/CDownLoadFile.h"
#include "platform/channel/ChannelManager.h"
#include "state/features/WebRecords.h"
#include "state/props/PropManager.h"

using namespace engine;

namespace {

constexpr std::string_view kMedals[] = {"general4_num1.png", "general4_num2.png", "general4_num3.png"};
constexpr int kHeadTag = 888;

}  // namespace

GameSystemMttReslutItem::GameSystemMttReslutItem() {
    loadLayout("MTTjieguocell");
    setSize(kSize);
    // The second prize's slot starts hidden and is opened by setProperty only when PropManager has
    // an entry for that prop.
    m_itemPicture1->setVisible(false);
    m_itemName1->setVisible(false);
}

void GameSystemMttReslutItem::bind(LayoutBindings& layout) {
    layout.member("m_name", m_name);
    layout.member("m_level", m_level);
    layout.member("m_levelSprite", m_levelSprite);
    layout.member("userHead", m_userHead);
    layout.member("ItemName1", m_itemName1);
    layout.member("ItemName2", m_itemName2);
    layout.member("ItemPicture1", m_itemPicture1);
    layout.member("ItemPicture2", m_itemPicture2);
}

void GameSystemMttReslutItem::setProperty(const MttRewardInfo& row) {
    // Stored before the request, because updateUserInfo reads the account from m_row and the
    // answer is matched against it.
    m_row = row;
    updateUserInfo();
    // Ranks 1 to 3 have a medal: rank 2 takes kMedals[1]. Rank 4, or a rank of 0, shows the text
    // instead, and the same test keeps the index inside the array.
    const bool medal = row.rank >= 1 && row.rank <= static_cast<int>(std::size(kMedals));
    m_levelSprite->setVisible(medal);
    m_level->setVisible(!medal);
    if (medal) m_levelSprite->setPicture(kMedals[row.rank - 1]);
    m_level->setText(fmt::format("第{}名", row.rank));
    // The first prize stands on the right, and a second one to its left.
    showPrize(row.first, *m_itemPicture2, *m_itemName2);
    // showPrize can hide a slot but does not open one, so the two nodes are made visible here.
    if (PropManager::getIntance()->getConfig(static_cast<std::uint16_t>(row.second.propId))) {
        showPrize(row.second, *m_itemPicture1, *m_itemName1);
        m_itemPicture1->setVisible(true);
        m_itemName1->setVisible(true);
    }
}

void GameSystemMttReslutItem::showPrize(const MttRewardInfo::Prize& prize, Sprite& picture, Label& name) {
    const PropItemInfo* entry = PropManager::getIntance()->getConfig(static_cast<std::uint16_t>(prize.propId));
    if (!entry) {
        picture.setVisible(false);
        name.setVisible(false);
        return;
    }
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/item/" + entry->picture, &picture);
    name.setText(fmt::format("× {}", prize.count));
}

void GameSystemMttReslutItem::updateUserInfo() {
    if (!m_row.account.empty()) ChannelManager::getIntance()->getDeskHeadPhp(m_row.account);
}

void GameSystemMttReslutItem::nodeChangeHead(std::string_view headId) {
    // The former head is found by its tag and taken out, so a repeated answer does not stack
    // pictures.
    m_userHead->removeChildByTag(kHeadTag);
    const auto head = make<Sprite>(Tools::smallHeadPicture(headId));
    // Scaled by width alone: a picture 200 wide in a frame of 100 gets 0.5. A width of 0 would
    // divide by zero and is left unscaled.
    if (head->pictureSize().width > 0) head->setScale(m_userHead->width() / head->pictureSize().width);
    head->setAnchor({0, 0});
    head->setTag(kHeadTag);
    m_userHead->addChild(head, 0);
}

void GameSystemMttReslutItem::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::HeadPictureAnswered:
            // The test for an empty account keeps a row without one from matching an answer whose
            // vornid is empty too.
            if (const auto* head = data.as<HeadData>();
                head && !m_row.account.empty() && head->vornid == m_row.account) {
                nodeChangeHead(head->faceid);
                m_name->setText(head->nickname);
            }
            break;
        case Event::UserDataArrived: updateUserInfo(); break;
        case Event::SngResult: removeFromParent(); break;
        default: break;
    }
}
