// A platform user in the add-friends lists: head and frames, name, distance, and the row's one action, a friend
// request on the nearby tab or an invitation on the friends tab. Either may be repeated after two minutes.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"
#include "ui/lists/CallBackScrollView.h"
#include "ui/widgets/VipHeadFrame.h"

struct stVornUserData;

class PlayerCell : public View, public CCellNode {
public:
    static constexpr int kCoolDownSeconds = 120;
    /// Rows whose origin lies outside this band of the window cannot be pressed.
    static constexpr float kLowestY = 50;
    static constexpr float kHighestY = 400;

    static float getCellHeight() { return 95; }

    PlayerCell() { loadLayout("playerscell"); }

    /// `tab` 0 for players nearby, 1 for friends without the game.
    void setData(stVornUserData* user, int tab);
    stVornUserData* getDataHand() const { return m_user; }
    const std::string& id() const { return m_id; }
    float getBtnX() const { return m_addFriend->position().x; }
    void timeUp() { setBtnEnable(true); }
    void resetClick() override;

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void OnAddClick();
    void OnAskClick();
    void setBtnEnable(bool enable);
    void delayEnable();
    void countDownTimer();
    void updateNobleHeadFrame(std::string_view id, bool isGirl);
    std::int64_t lastTime() const;

    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_position;
    engine::Ref<engine::Label> m_countDown;
    engine::Ref<engine::Button> m_addFriend;
    engine::Ref<engine::Button> m_askFriend;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Sprite> m_headFrame;
    engine::Ref<engine::Sprite> m_vipIcon = engine::make<engine::Sprite>();
    engine::Ref<VipHdFmFangNode> m_vipFrame;
    stVornUserData* m_user = nullptr;
    int m_tab = 0;
    std::string m_id;
};
