// A drag menu that comes to rest on whole pages; the speed of a swipe decides on which.
#pragma once

#include "ui/lists/DragMenu.h"

class JumpMenu : public DragMenu {
public:
    static engine::Ref<JumpMenu> create(engine::Size viewSize, engine::Ref<engine::Menu> menu) {
        return engine::make<JumpMenu>(viewSize, std::move(menu));
    }

    using DragMenu::DragMenu;

    /// The number of menu items, unless a count has been set.
    int getPageNum() const;
    void setPageNum(int count) { m_pageCount = count; }
    /// The page of the last swipe, NextPage() or PrePage().
    int getCurPageIdx() const { return m_page; }
    void setCurPageIdx(int page) { m_page = heldToPages(page); }
    void setPageSeleteCallback(std::function<void(JumpMenu&)> callback) { m_onPageSelected = std::move(callback); }

    void jumpToPage(int page, bool animated);
    void NextPage() { turnTo(m_page + 1); }
    void PrePage() { turnTo(m_page - 1); }

    void touchMoved(const engine::Touch& touch) override;

protected:
    void swiped(engine::Point ahead) override { turnTo(getNextPage(ahead.x)); }

private:
    int heldToPages(int page) const { return std::clamp(page, 0, std::max(0, getPageNum() - 1)); }
    int getNextPage(float aheadX) const;
    void turnTo(int page);

    int m_page = 0;
    int m_pageCount = 0;
    std::function<void(JumpMenu&)> m_onPageSelected;
};
