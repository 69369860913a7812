// The table scene. It puts the desk, the controls and the menu together and takes the keys; each of those parts
// listens to the event bus for itself.
#pragma once

#include "engine/scene/Scene.h"
#include "proto/Tournament.h"
#include "table/GamePlayMode.h"
#include "table/menu/CGameMenuLayer.h"
#include "ui/base/Screen.h"

class DesktopLayer;
class DropMsg;

class GamePlayLayer : public Screen, public TableMenuOwner {
public:
    /// From its construction until it leaves the stage.
    static inline engine::Weak<GamePlayLayer> s_pGamePlayLayer;
    /// While it is on stage. Until then, the messages of the table that is being joined wait.
    static inline bool s_bLoadGamePlayReady = false;

    static engine::Ref<engine::Scene> scene();

    // These do nothing without a table.

    /// Shows a text in the broadcast bar.
    static void showMessage(std::string_view text);
    static bool isMenuOpen();

    GamePlayLayer();
    ~GamePlayLayer() override;

    GamePlayMode mode() const override { return m_mode; }

    void showDropMessage(std::string_view text);
    /// A multi-table tournament's rebuy, 3 s from now.
    void offerRebuy(const Proto::stRebuyOffer& offer);
    /// Shows or hides all the controls; the desk stays.
    void ShowPlayLayer(bool show) { m_controls->setVisible(show); }
    /// Shows the ranking of hands until the next touch.
    void onShowCardType() override { m_cardType->setVisible(true); }
    void MoveShowMenuButton() override;
    engine::Node& windowLayer() override { return *this; }
    /// Leaves without a warning.
    void onExitGame() const;

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch&) override { return m_cardType->isShowing(); }
    void touchEnded(const engine::Touch&) override { m_cardType->setVisible(false); }
    void backKeyPressed() override;
    void menuKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;

    void setMode(GamePlayMode mode);
    void onMenu();
    void moveMenuButton(bool intoView);
    void announceServiceFee();

    engine::Ref<DesktopLayer> m_desk;
    engine::Ref<engine::Node> m_controls;
    engine::Ref<engine::Node> m_menu;
    engine::Ref<engine::Node> m_cardType;
    engine::Ref<CGameMenuLayer> m_gameMenu;
    engine::Ref<DropMsg> m_dropMsg;
    engine::Point m_menuPosition;
    GamePlayMode m_mode = GamePlayMode::None;
};
