// Fold, call and raise on the player's turn; the three pre-actions while another seat acts; grey buttons otherwise.
// It is laid out afresh from the client state every time.
#pragma once

#include "state/table/PlayerData.h"
#include "table/actions/stOperatorCheckButtonInfo.h"
#include "ui/base/Screen.h"

class ActionBar : public View {
public:
    ActionBar();

    /// The idle look, unless the player is still playing a hand.
    void InitControlDisplay();
    /// Lays out the current turn, or carries out the pre-action when the turn is the player's.
    void OnSetUserActived();
    /// A pre-action never outlives its betting round.
    void OnTurnFinished() { choose(PreAction::None); }

    void onEventDone(Event id, const EventData& data) override;

private:
    enum class PreAction { None, FoldOrCheck, CallThisAmount, CallAnyAmount };

    /// A word above an amount that is too long to stand beside it.
    struct TwoLines {
        /// The one-line text when the amount is short; otherwise shows the two lines and returns "".
        std::string show(std::string_view word, Chips amount) const;
        void clear() const;

        engine::Ref<engine::Label> up;
        engine::Ref<engine::Label> down;
    };

    void bind(LayoutBindings& layout) override;

    void showButtons(bool buttons);
    void showIdle();
    void showOwnTurn(const PlayerData& self);
    void showCallButton(const PlayerData& self);
    void showRaiseButton(const PlayerData& self);
    void showPreActions(const PlayerData& self);
    void placeCallLines(float shift, bool enabled);

    void onRaise();
    void toggle(PreAction action);
    void choose(PreAction action);
    void carryOutPreAction();

    engine::Ref<engine::Button> m_foldButton;
    engine::Ref<engine::Button> m_checkButton;
    engine::Ref<engine::Button> m_raiseButton;
    stOperatorCheckButtonInfo m_foldBox;
    stOperatorCheckButtonInfo m_callBox;
    stOperatorCheckButtonInfo m_callAnyBox;
    TwoLines m_callLines;
    TwoLines m_raiseLines;

    PreAction m_preAction = PreAction::None;
    Chips m_agreedCall = 0;  ///< What there was to call when the pre-action was chosen.
};
