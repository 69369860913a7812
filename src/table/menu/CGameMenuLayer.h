// The table's drop-down menu. It warns before anything that costs the player chips.
#pragma once

#include <functional>

#include "table/GamePlayMode.h"
#include "ui/base/Screen.h"

/// What the menu asks of the table that holds it.
class TableMenuOwner {
public:
    virtual GamePlayMode mode() const = 0;
    /// Brings the menu button back into view.
    virtual void MoveShowMenuButton() = 0;
    /// Shows the ranking of hands.
    virtual void onShowCardType() = 0;
    /// Where the menu's own windows open.
    virtual engine::Node& windowLayer() = 0;

protected:
    ~TableMenuOwner() = default;
};

class CGameMenuLayer : public Screen {
public:
    /// Hidden at first. The table owns the menu.
    explicit CGameMenuLayer(TableMenuOwner& table);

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

    TableMenuOwner& m_table;
    engine::Ref<engine::Node> m_menuBack;
    engine::Ref<engine::Node> m_shield;  ///< Keeps touches from the buttons while the menu slides away.
};
