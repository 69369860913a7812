// A list of clickable cells that comes to rest on whole cells, its pages.
#pragma once

#include "ui/lists/CallBackScrollView.h"

class JumpScrollView : public CallBackScrollView {
public:
    static engine::Ref<JumpScrollView> create(engine::Size viewSize, engine::Ref<engine::Menu> menu,
                                              std::function<void()> onPageChanged) {
        return engine::make<JumpScrollView>(viewSize, std::move(menu), std::move(onPageChanged));
    }

    /// Horizontal at first.
    JumpScrollView(engine::Size viewSize, engine::Ref<engine::Menu> menu, std::function<void()> onPageChanged);

    int getCurPageIdx() const { return m_page; }
    int getPageNum() const { return m_press.itemCount(); }
    /// The listener is told on arrival.
    void jumpToPage(int page, bool animated);
    void prePage();
    void nextPage() { jumpToPage(m_page + 1, true); }

    void touchEnded(const engine::Touch& touch) override;

private:
    float along(engine::Point point) const { return direction() == Direction::Horizontal ? point.x : point.y; }
    float pageLength() const { return along({m_cellSize.width, m_cellSize.height}); }
    int getTargetPage(engine::Point swipe) const;

    int m_page = 0;
    std::function<void()> m_onPageChanged;
};
