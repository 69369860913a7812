/*
 * Builds the scrolling list and its spinner inside nodes that the caller's layout has already
 * bound, and hands both back for the panel to keep.
 */
#include "social/ranking/RankList.h"

#include "common/config/AppConfig.h"
#include "platform/channel/ChannelManager.h"

namespace {

constexpr float kMargin = 16;

}  // namespace

RankListParts buildRankList(engine::Node& rankBg, ListContainer& list, engine::Label& notice,
                            engine::Button& shareButton) {
    notice.setText("你未进入排名");
    list.setAnchor({});
    RankListParts parts;
    parts.scroll = rankBg.add<engine::ScrollView>(kRankListView, &list, engine::ScrollView::Direction::Vertical);
    parts.scroll->setAnchor({});
    parts.scroll->enableTouches({.swallows = false, .watchesChildren = true});
    parts.spinner = rankBg.add<Waitting>();
    parts.spinner->setPosition(kRankListView.center());
    parts.spinner->setVisible(false);
    // Only the channel of type 0 shares, and every channel has a type.
    shareButton.setVisible(AppConfig::getInstance()->isOn(AppSwitch::Share) &&
                           ChannelManager::getIntance()->getType() == ChannelType{});
    // `rankBg` must already hang in a parent, whose width sets the room. With a parent 800 wide
    // and a background of 931, room is 768 and the scale about 0.82; a background that fits keeps
    // its scale.
    const float room = rankBg.parent()->width() - 2 * kMargin;
    if (room < rankBg.width()) rankBg.setScale(room / rankBg.width());
    return parts;
}
