// The rules of one tournament kind, from the packaged rules files, as coloured lines over the hall.
#pragma once

#include <string_view>

#include "engine/widgets/ScrollView.h"
#include "state/tournament/TournamentStore.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class GameSystemExplanation : public Popup {
public:
    GameSystemExplanation();

    /// Reads the rules of that kind; a missing or empty file shows none.
    void setType(Game_Match_Type type);
    /// Replaces the lines by those of a rules document.
    void parse(std::string_view text);
    const ListContainer& lines() const { return *m_list; }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_containerNode, m_sngTitle, m_mttTitle;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
};
