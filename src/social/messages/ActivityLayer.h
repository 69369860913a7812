// The notice tab of the message centre: the store's notices side by side, one page each, with a dot per page.
// A list that arrives while the tab is open shows at the next opening.
#pragma once

#include "social/messages/ActivityCell.h"
#include "social/messages/MessageCentre.h"
#include "ui/lists/CPointList.h"
#include "ui/lists/JumpMenu.h"

class ActivityLayer : public MessageCentre {
public:
    /// `parent` as for MessageCentre::present.
    static void showActivityLayer(engine::Node* parent = nullptr);

    ActivityLayer();

    void updateList();
    void onPageSelect(int page);

    JumpMenu* pages() const { return m_pages; }
    const std::vector<engine::Ref<ActivityCell>>& cells() const { return m_cells; }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;

    engine::Ref<engine::Node> m_empty;
    engine::Ref<CPointList> m_dots;
    engine::Ref<JumpMenu> m_pages;
    std::vector<engine::Ref<ActivityCell>> m_cells;
};
