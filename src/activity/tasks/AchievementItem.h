// A card of the achievement tab: the achievement's pictures, description and progress, and the button that claims it.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class AchievementItem : public View {
public:
    static constexpr float kWidth = 250;

    AchievementItem();

    /// Fills the card from the stored record; false when there is none, or it lacks its pictures or claim text.
    bool setConfig(int id);
    int achievementId() const { return m_id; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onClick();

    int m_id = 0;
    bool m_picturesRequested = false;
    engine::Ref<engine::Sprite> m_img;
    engine::Ref<engine::Sprite> m_title;
    engine::Ref<engine::Node> m_reached;
    engine::Ref<engine::Node> m_progress;
    engine::Ref<engine::Progress> m_progressBar;
    engine::Ref<engine::Label> m_progressText;
    engine::Ref<engine::Label> m_state;
    engine::Ref<engine::Label> m_des;
    engine::Ref<engine::Label> m_receiveDes;
    engine::Ref<engine::Button> m_receive;
};
