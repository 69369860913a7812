// The round buttons in the table's corners. Which of them show follows the room, the seat and the app's switches. The
// jackpot's corner also shows the pool, and where a win from it goes.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"
#include "ui/widgets/ChipNode.h"

class TableCorners : public Screen {
public:
    /// Its dialogs open on `table`, which owns it.
    explicit TableCorners(engine::Node& table);

    /// Flies the amount from the jackpot's corner to the seat of that player, if seated.
    static void showLuckEffect(std::uint32_t charId, std::int64_t amount);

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
    void showJackpotAmount(const EventData& data);
    void showAmount(std::int64_t amount);
    void flyJackpotWin(std::uint32_t charId, std::int64_t amount);

    static inline engine::Weak<TableCorners> s_current;

    engine::Node& m_table;
    engine::Ref<engine::Node> m_shopBack;
    engine::Ref<engine::Node> m_gameActivityBack;
    engine::Ref<engine::Node> m_luckyBg;
    engine::Ref<ChipNode> m_luckyAmount;
    engine::Ref<engine::Node> m_setCryBack;
    engine::Ref<engine::Node> m_lockSprite;
    engine::Ref<engine::Node> m_bloodBtn;
    engine::Ref<engine::Node> m_guessHandButton;
    engine::Ref<engine::Button> m_talkBtn;
    engine::Ref<engine::Button> m_faceBtn;
    engine::Ref<engine::Button> m_soundMeterButton;
};
