// The round buttons in the table's corners. Which of them show follows the room, the seat and the app's switches.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class TableCorners : public Screen {
public:
    /// Its dialogs open on `table`, which owns it.
    explicit TableCorners(engine::Node& table);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void bindVoiceButton();
    void showRoomButtons();
    void refrenshComButtonState();

    void onMsg() const;
    void onGameActivity();
    void onLucky();
    void onSetCry();
    void onBloodRule();

    engine::Node& m_table;
    engine::Ref<engine::Node> m_shopBack;
    engine::Ref<engine::Node> m_gameActivityBack;
    engine::Ref<engine::Node> m_luckyBg;
    engine::Ref<engine::Node> m_setCryBack;
    engine::Ref<engine::Node> m_lockSprite;
    engine::Ref<engine::Node> m_bloodBtn;
    engine::Ref<engine::Node> m_guessHandButton;
    engine::Ref<engine::Button> m_talkBtn;
    engine::Ref<engine::Button> m_faceBtn;
    engine::Ref<engine::Button> m_soundMeterButton;
};
