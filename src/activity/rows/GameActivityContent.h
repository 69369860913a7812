// A page of the activity centre: a card-party prize as the poker row shows it, with its rules beside it.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "state/activity/GameActivity.h"
#include "ui/base/Screen.h"
#include "ui/lists/ListContainer.h"

class GameActivityContent : public View {
public:
    static constexpr float kWidth = 779;
    static constexpr float kHeight = 300;

    GameActivityContent();

    /// Keeps the item's id and looks it up again, as the room's reports may append to the list; an item that has gone
    /// shows nothing. With `full` the rules are laid out for the whole window.
    void setProperty(const GameActivityProperty* item, bool full = false);
    void setCardsNums(std::string_view text);
    void resetSplashViewSize(bool full);
    int itemId() const { return m_hasItem ? m_id : 0; }
    bool hasItem() const { return m_hasItem; }
    engine::ScrollView* ruleView() const { return m_ruleView; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    const GameActivityProperty* item() const;
    void fill(const GameActivityProperty& item);
    void showRules(const GameActivityProperty& item);

    engine::Ref<engine::Button> m_get;
    engine::Ref<engine::Button> m_cannotGet;
    engine::Ref<engine::Sprite> m_reward;
    engine::Ref<engine::Sprite> m_hand;
    engine::Ref<engine::Node> m_cards;
    engine::Ref<engine::Label> m_left;
    engine::Ref<engine::ScrollView> m_ruleView;
    engine::Ref<ListContainer> m_rules;
    engine::Ref<ListContainer> m_fullRules;
    int m_id = 0;
    bool m_hasItem = false;
    bool m_full = false;
};
