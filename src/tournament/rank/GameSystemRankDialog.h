// The end of the player's tournament at the table. A sit-and-go shows the place's badge, chips and master score and
// offers to play the same one again, to stay or to go back to the hall; a multi-table tournament shows the prize
// lines of the place and goes back.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/tournament/TournamentStore.h"
#include "ui/base/Popup.h"

class GameSystemRankDialog : public Popup {
public:
    static engine::Ref<GameSystemRankDialog> create() { return engine::make<GameSystemRankDialog>(); }
    /// A prize line of the downloaded file with "%s" standing for the place and "%%" for "%". Nothing else in it
    /// is read, so the line never reaches a formatting function.
    static std::string fillPrizeLine(std::string_view line, int place);

    GameSystemRankDialog();

    void setProperty(int place);
    int place() const { return m_place; }

    void onStay() { close(); }
    void onGoBack();
    void onReMatch();
    /// Takes the share picture, unless sharing is switched off.
    void onSahre();

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { onClickblack(); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void onClickblack() override;
    void showSngPlace(int place);
    void showMttPlace(int place);
    bool isSng() const { return m_kind == Game_Match_Type::Sng; }
    void signUpAgain() const;

    Game_Match_Type m_kind;
    bool m_reMatchPending = false;
    engine::Ref<engine::Node> m_stayBtn, m_reMatchBtn1, m_reMatchBtn, m_shareBtn, m_goBackBtn, m_sharePanel;
    engine::Ref<engine::Label> m_masterExp, m_cmaLabel, m_name, m_chipNum, m_desLabel;
    engine::Ref<engine::Sprite> m_rankSprite, m_icon;
    engine::Ref<engine::Node> m_textContainer;
    int m_place = 1;
};
