// The jackpot panel: the pool, the ticket price of the room type, the switch that enters it at every table of the
// type, and three tabs: how the prizes are shared, the rules, and the last winners with their cards.
#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "proto/TableExtras.h"
#include "state/config/RichTextFormat.h"
#include "ui/base/Popup.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/ListContainer.h"

class LuckyPool : public Popup {
public:
    static constexpr int kMostWinnersShown = 21;

    /// Over the table layer.
    static void show(engine::Node* parent);

    LuckyPool();

    void parseConfig(std::string_view text);
    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    enum class Tab { Bonus, Rule, Reward };

    void bind(LayoutBindings& layout) override;
    void entered() override;
    void selectTab(Tab tab);
    void showLines(const std::vector<RichTextFormat>& lines, engine::Size view);
    void onReward();
    void addWinnerRow();
    void stopAdding();
    void onSignUp();
    void showSwitch();
    void showPool(Proto::Chips amount);

    std::vector<RichTextFormat> m_prizeLines;
    std::vector<RichTextFormat> m_ruleLines;
    std::vector<Proto::tBonusList> m_winners;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
    engine::Ref<engine::Node> m_rewardBar;
    engine::Ref<engine::Node> m_noWinners;
    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Button> m_rewardButton;
    engine::Ref<engine::Button> m_ruleButton;
    engine::Ref<engine::Button> m_bonusButton;
    engine::Ref<engine::Label> m_chip;
    engine::Ref<engine::Label> m_buy;
    engine::Ref<engine::Node> m_checked;
    engine::Ref<engine::Node> m_unchecked;
    engine::Ref<Waitting> m_spinner;
    int m_nextRow = -1;
    Tab m_tab = Tab::Bonus;
    engine::Point m_touchStart;
};
