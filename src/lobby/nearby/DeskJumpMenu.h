// The paged strip of self-built tables: a window-wide view with one table to a page, the page at rest in its middle.
// Without tables it takes no touches.
#pragma once

#include "lobby/nearby/LocalCompareDesk.h"
#include "ui/lists/JumpMenu.h"

class DeskJumpMenu : public JumpMenu {
public:
    static constexpr engine::Size kPageSize{600, 410};

    explicit DeskJumpMenu(float width);

    /// Replaces the tables; the first page is on show, and nothing is focused yet.
    void setDesks(std::vector<engine::Ref<LocalCompareDesk>> desks);
    int deskCount() const { return getPageNum(); }
    /// Null for a page that does not exist.
    LocalCompareDesk* deskAt(int page) const;

private:
    engine::TouchOptions m_touches;
};
