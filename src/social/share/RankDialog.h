// A card of the player's standing in one ranking, to be photographed and shared: the place in chip digits, the score
// with thousands marked, the ranking's title and scope, and the player's platform name and head. The owner says how
// a share to friends and to the feed is made.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "platform/vorn/VornTypes.h"
#include "state/features/RankData.h"
#include "ui/base/Popup.h"

class RankDialog : public Popup {
public:
    /// The buttons that share the picture: to platform friends, or the game's promotion to WeChat.
    enum class SharePlace { Friends, WeChatTimeline, WeChatChat };
    /// Each gives whether the share was made.
    using Share = std::function<bool()>;

    static constexpr int kFeedCoolDownSeconds = 300;
    /// When a share to the feed last went through, in wall-clock seconds.
    static inline std::int64_t SHARETOMESTIE = 0;

    static engine::Ref<RankDialog> create(Share shareToFriends, Share shareToFeed) {
        return engine::make<RankDialog>(std::move(shareToFriends), std::move(shareToFeed));
    }

    RankDialog(Share shareToFriends, Share shareToFeed);
    ~RankDialog() override;

    /// `record` may be null: no place, and a score of 0.
    void setInfo(const stMySelfRankDataInfo* record, RankType type, RankTypeTag tag);
    void show();
    void hide();
    void setShare();
    void setScreenshot();
    void screenshot();

    void backKeyPressed() override { hide(); }

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override { hide(); }
    void onShareToVelk(SharePlace place);
    void onShareToMes();
    void drawRank(const stMySelfRankDataInfo* record);
    void drawScore(std::int64_t score);
    /// Centres the mark before the score and the score on the card.
    void centreScore(float width);

    Share m_shareToFriends;
    Share m_shareToFeed;
    engine::Ref<engine::Button> m_friendsButton;
    engine::Ref<engine::Button> m_feedButton;
    engine::Ref<engine::Sprite> m_rankName;
    engine::Ref<engine::Node> m_rankNum;
    engine::Ref<engine::Node> m_rankBefore;
    engine::Ref<engine::Node> m_rankAfter;
    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Node> m_showNums;
    engine::Ref<engine::Node> m_pictureArea;
    engine::Ref<engine::Node> m_buttons;
    engine::Ref<engine::Node> m_selfInfo;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Sprite> m_scope;
    engine::Ref<engine::Label> m_chipNum;
    engine::Ref<engine::Node> m_chipMark;
    engine::Ref<engine::Node> m_flowerMark;
    // As laid out: from the middle of the score's mark to the score's start, and the most width that the score takes
    // at its full size.
    float m_markToScore = 0;
    float m_scoreRoom = 0;
};
