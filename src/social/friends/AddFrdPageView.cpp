#include "social/friends/AddFrdPageView.h"

#include "common/Routes.h"
#include "engine/core/Log.h"
#include "platform/vorn/VornUser.h"
#include "social/friends/PlayerCell.h"
#include "ui/dialogs/Waitting.h"
#include "ui/lists/RankPageCell.h"

namespace {

constexpr float kRowX = 3;
constexpr float kRowShortening = 300;
constexpr float kRedrawSeconds = 0.1f;

}  // namespace

AddFrdPageView::AddFrdPageView(engine::Size size) {
    setSize(size);
    m_scroll = CallBackScrollView::create(size);
    m_scroll->setDirection(engine::ScrollView::Direction::Vertical);
    m_scroll->onScrolled = [this] { m_scroll->refresh(); };
    addChild(m_scroll);
    m_spinner = add<Waitting>();
    m_spinner->setPosition(size.center());
    m_spinner->setVisible(false);
    m_empty = add<engine::Label>("暂无数据", 28.f);
    m_empty->setAnchor({0.5f, 0.5f});
    m_empty->setPosition(size.center());
    m_empty->setVisible(false);
}

void AddFrdPageView::setData(const std::vector<stVornUserData*>* list, int tab, bool loaded) {
    m_list = list;
    m_tab = tab;
    m_empty->setVisible(false);
    m_spinner->setVisible(false);
    if (listSize() == 0 && loaded) m_empty->setVisible(true);
    if (listSize() == 0 && !loaded) m_spinner->setVisible(true);
    if (m_drawn.empty()) freshView();
}

void AddFrdPageView::setSclVisible(bool visible) {
    m_scroll->freshTouch();
    m_scroll->setVisible(visible);
    m_spinner->setVisible(false);
    m_empty->setVisible(false);
}

void AddFrdPageView::freshView() {
    if (!m_list) return;
    m_scroll->setVisible(false);
    // A list that has shrunk since the page was chosen shows its last page.
    const int size = listSize();
    m_page = std::clamp(m_page, 0, std::max(0, (size - 1) / kRowsPerPage));
    const int first = m_page * kRowsPerPage;
    const int rows = std::min(kRowsPerPage, size - first);
    m_scroll->clearList();
    m_drawn.clear();
    m_firstDrawn = first;
    const engine::Size pageCell{width(), kPageCellHeight};
    const auto click = [this](int index) { return [this, index](engine::MenuItem&) { onCellClick(index); }; };
    if (rows >= 1 && m_page >= 1) {
        const auto cell = RankPageCell::create();
        cell->setData(0, "上一页");
        m_scroll->addClickCell(cell, kPreviousPage, pageCell, click(kPreviousPage));
    }
    for (int index = first; index < first + rows; ++index) {
        const auto row = engine::make<PlayerCell>();
        row->setData((*m_list)[index], m_tab);
        row->setX(std::max(kRowX, (width() - row->width()) / 2));
        m_scroll->addClickCell(row, index, {width() - kRowShortening, PlayerCell::getCellHeight()}, click(index));
        m_drawn.push_back((*m_list)[index]);
    }
    if (first + kRowsPerPage < size) {
        const auto cell = RankPageCell::create();
        cell->setData(1, "下一页");
        m_scroll->addClickCell(cell, kNextPage, pageCell, click(kNextPage));
    }
    m_scroll->scrollToTop();
    if (m_page >= 1) m_scroll->setOffset(m_scroll->offset() + engine::Point{0, kPageCellHeight});
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    m_scroll->setVisible(true);
    m_scroll->refresh();
}

void AddFrdPageView::tiemf() {
    freshView();
}

void AddFrdPageView::onCellClick(int index) {
    const int size = listSize();
    const bool back = index == kPreviousPage && m_page > 0;
    const bool forward = index == kNextPage && (m_page + 1) * kRowsPerPage < size;
    if (back || forward) {
        m_page += back ? -1 : 1;
        if (back) engine::log::debug("pretclick:{}", m_page);
        if (forward) engine::log::debug("nextclick:{}", m_page);
        m_scroll->disableTouches();
        timers().after("redraw", kRedrawSeconds, [this] { tiemf(); });
        return;
    }
    // The user whom the row shows, whatever the list behind it has become since it was drawn.
    const int row = index - m_firstDrawn;
    if (index < 0 || row < 0 || row >= std::ssize(m_drawn)) return;
    routes().account.openProfile(m_drawn[row]->id);
}
