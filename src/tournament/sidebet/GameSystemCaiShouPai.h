// The guess-hand side bet of a cash table: the player bets that his own two hole cards form one of seven starting
// hands, picks the stake with a lever, and sees the odds, the recent winners and the rules. The server decides the
// bet; the panel only sends the player's choice and shows the winners it is given.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/widgets/Button.h"
#include "proto/Rewards.h"
#include "tournament/sidebet/GameRuleNotice.h"
#include "tournament/sidebet/definedButton.h"
#include "ui/base/Screen.h"
#include "ui/cards/CardNode.h"
#include "ui/lists/MyTableView.h"

class GameSystemCaiShouPai : public Screen, public engine::TableView::Source {
public:
    static constexpr int kHandTypes = 7;
    /// As wide as the odds area that the list lies over.
    static constexpr engine::Size kCellSize{500, 80};

    /// The one live panel, or null.
    static inline GameSystemCaiShouPai* INSTANCE = nullptr;

    /// Opens the table's panel, making it the first time.
    static void show(engine::Node* table);

    GameSystemCaiShouPai();
    ~GameSystemCaiShouPai() override;

    void onShow(bool shown);
    bool isShown() const { return m_shown; }
    const std::vector<Proto::tGuessItem>& winners() const { return m_winners; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override { onShow(false); }

    int cellCount(engine::TableView&) override { return static_cast<int>(m_winners.size()); }
    engine::Size cellSize(engine::TableView&, int) override { return kCellSize; }
    engine::Ref<engine::Node> cellAt(engine::TableView& table, int index) override;

private:
    void bind(LayoutBindings& layout) override;
    void onBuyButton();
    void onUnBuyButton();
    void onCheckSelBtn();
    void onCardWinNotice();
    void onWinReward();
    void progressFill(float fraction, std::uint32_t times);
    void changeBuyState();
    void showWinners(const Proto::stGuessList& reply, std::size_t received);
    void showOdds();
    void showBought();
    void showCheckBox();
    void send(std::uint32_t multiplier, bool autoContinue) const;

    std::vector<Proto::tGuessItem> m_winners;
    bool m_shown = false;
    engine::Ref<GameRuleNotice> m_help;
    std::vector<std::string> m_ruleLines;
    std::uint32_t m_stake = 0;

    engine::Ref<engine::Node> m_box;
    engine::Ref<engine::Button> m_oddsTab;
    engine::Ref<engine::Button> m_winnersTab;
    engine::Ref<engine::Node> m_oddsArea;
    std::array<engine::Ref<engine::Label>, kHandTypes> m_rewards;
    std::array<engine::Ref<engine::Label>, 4> m_stakes;
    std::array<std::array<engine::Ref<CardNode>, 2>, kHandTypes> m_examples;
    engine::Ref<engine::Node> m_track;
    engine::Ref<engine::Node> m_checked;
    engine::Ref<engine::Node> m_unchecked;
    engine::Ref<engine::Node> m_buyButton;
    engine::Ref<engine::Node> m_unbuyButton;
    engine::Ref<MyTableView> m_list;
    engine::Ref<engine::Label> m_noRecords;
    engine::Ref<definedButton> m_lever;
    engine::Ref<engine::Progress> m_fill;
};
