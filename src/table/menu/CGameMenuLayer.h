// The table's drop-down menu. It warns before anything that costs the player chips.
#pragma once

#include <functional>

#include "ui/base/Screen.h"

class GamePlayLayer;

class CGameMenuLayer : public Screen {
public:
    /// Hidden at first. The table owns the menu.
    explicit CGameMenuLayer(GamePlayLayer& table);

    void Show();
    void Hide();

    void onLeave();
    /// Leaves a cash table without a warning; at a tournament table it asks first.
    void matchLeave();

    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void CleanMe();

    void onStandUp();
    void onChangeRoom();
    void onCardType();
    void onHistory();
    void onMatchCallLeave() const;

    /// Asks with the blood table's warning, or during a hand with `handWarning`. False when there is nothing to lose.
    bool warn(std::string_view handWarning, const std::function<void()>& confirmed);
    void ask(std::string_view question, std::function<void()> confirmed);

    GamePlayLayer& m_table;
    engine::Ref<engine::Node> m_menuBack;
    engine::Ref<engine::Node> m_shield;  ///< Keeps touches from the buttons while the menu slides away.
};
