// The list that both rank panels show their rows in, built alike once a panel's layout is read.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/ListContainer.h"

/// The scroll view of 931-wide rows.
inline constexpr engine::Size kRankListView{931, 370};

struct RankListParts {
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<Waitting> spinner;
};

/// Puts `list` in a scroll view in `rankBg`, with a hidden spinner over it; says that the player is not ranked until
/// his row comes; shows the share button only on the channel that shares; and shrinks the list in a window too narrow
/// for its rows, keeping a margin to the panel's edges.
RankListParts buildRankList(engine::Node& rankBg, ListContainer& list, engine::Label& notice,
                            engine::Button& shareButton);
