// Signing up for a tournament over the hall. A sit-and-go shows the prizes of the first three places and the fees,
// and its sign-up closes the dialog: the server's acceptance seats the player at once. A multi-table tournament
// shows its rules and offers sign-up, withdrawal or entry, as the player's state allows, and its past results.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "proto/Tournament.h"
#include "state/tournament/MatchDefinitions.h"
#include "ui/base/Dialog.h"

class GameSystemSignUpDialog : public Dialog {
public:
    /// Takes the layout of the hall's open tab.
    static engine::Ref<GameSystemSignUpDialog> create() { return engine::make<GameSystemSignUpDialog>(); }

    GameSystemSignUpDialog();

    void setProperty(const Game_Sng_Data& sng);
    void setProperty(const Game_Mtt_Data& mtt);
    /// Offers entry once the player's table is ready.
    void refreshEnterMatch();

    void onSignUp();
    void onUnSignUp();
    void onEnterMatch();
    void hide() override { close(); }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    bool isMtt() const { return m_mtt.nId != -1; }
    std::uint32_t mttId() const { return static_cast<std::uint32_t>(m_mtt.nId); }
    /// The state of a player who has not signed up.
    void showSignedOut();

    engine::Ref<engine::Label> m_rewardChips[3], m_rewardScore[3], m_tip;
    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Button> m_enterMatchBtn, m_signUpBtn, m_exitMatch;
    Proto::stMttInfo m_entry;
    Game_Sng_Data m_sng;
    Game_Mtt_Data m_mtt;
};
