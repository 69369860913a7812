// What the pages of the chat dialog share: a vertical scroll view over a list whose first node lies at the top.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/base/Screen.h"
#include "ui/lists/ListContainer.h"

class ChatPage : public View {
public:
    /// Makes a row of the layout "short_cut_button" as wide as `width`, its button filling it.
    static void fitRow(View& row, engine::Node& button, float width);

protected:
    explicit ChatPage(engine::Size size, int maxRows = ListContainer::kNoLimit);

    /// Lays the list out again, in so many columns, and shows its top, or its bottom with `newestLast`.
    void relayout(bool newestLast = false, int columns = 1);
    /// A node of the list under the touch, while the list is not being dragged.
    engine::Node* tapped(engine::Point world) const;

    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
};
