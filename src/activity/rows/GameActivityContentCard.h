// A row of the login tab: a login-day or hands-played prize, the progress towards it and the claim.
#pragma once

#include <optional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "state/activity/GameActivity.h"
#include "ui/base/Screen.h"

class GameActivityContentCard : public View {
public:
    static constexpr float kWidth = 884;
    static constexpr float kHeight = 100;

    GameActivityContentCard();

    void setTotal(std::int64_t amount);
    /// Keeps a copy of the item, which is looked up again by id and room type before a claim. `full` shows a reached
    /// hand count as the goal.
    void setProperty(const GameActivityProperty* item, const ActivityInfo& definition, bool full = false);
    /// 0 while the goal is open, 1 reached and claimed, 2 reached and waiting.
    static int getActivityState(const GameActivityProperty& item, ActivityType type);
    const std::optional<GameActivityProperty>& getProperty() const { return m_item; }
    bool isClaimed() const { return m_claimed; }
    bool isClaimable() const { return m_claimable; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void onSure();

    engine::Ref<engine::Sprite> m_reward;
    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Label> m_tips;
    engine::Ref<engine::Label> m_process;
    engine::Ref<engine::Label> m_total;
    engine::Ref<engine::Button> m_get;
    std::optional<GameActivityProperty> m_item;
    ActivityInfo m_definition;
    bool m_full = false;
    bool m_claimed = false;
    bool m_claimable = false;
    bool m_justClaimed = false;
};
