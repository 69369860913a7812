// What the pages of the chat dialog share: a vertical scroll view over a list whose first node lies at the top.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/base/Screen.h"
#include "ui/lists/ListContainer.h"

class ChatPage : public View {
protected:
    explicit ChatPage(engine::Size size, int maxRows = ListContainer::kNoLimit);

    /// Lays the list out again and shows its top, or its bottom with `newestLast`.
    void relayout(bool newestLast = false);
    /// A node of the list under the touch, while the list is not being dragged.
    engine::Node* tapped(engine::Point world) const;

    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
};
