/*
 * Shows one page of a user list that belongs to the caller, or a spinner or a notice while that
 * list is empty. The first setData() draws the rows; after that, page turns redraw them from the
 * list as it then stands. The users drawn are remembered apart from the list, and a click is
 * resolved against them.
 */
#include "social/friends/AddFrdPageView.h"

#include "common/Routes.h"
#include "engine/core/Log.h"
#include "platform/vorn/VornUser.h"
#include "social/friends/PlayerCell.h"
#include "ui/dialogs/Waitting.h"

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
    // The pointer is kept and read again at each redraw, so the caller's list has to outlive its
    // use here.
    m_list = list;
    m_tab = tab;
    m_empty->setVisible(false);
    m_spinner->setVisible(false);
    // An empty list means no users once it is loaded, and waiting before that.
    if (listSize() == 0 && loaded) m_empty->setVisible(true);
    if (listSize() == 0 && !loaded) m_spinner->setVisible(true);
    // Rows on screen are not replaced here. A changed list shows up at the next page turn, while a
    // page without rows is drawn at once.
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
    m_drawn.clear();
    m_pages.draw(
        *m_scroll, listSize(), width(), [this](int index) { onCellClick(index); },
        [this](int index, bool) {
            const auto row = engine::make<PlayerCell>();
            row->setData((*m_list)[index], m_tab);
            // Centres the row but keeps it at least 3 from the left edge: a row of 598 on a page
            // of 600 would start at 1 and is moved to 3.
            row->setX(std::max(kRowX, (width() - row->width()) / 2));
            m_scroll->addClickCell(row, index, {width() - kRowShortening, PlayerCell::getCellHeight()},
                                   [this, index](engine::MenuItem&) { onCellClick(index); });
            m_drawn.push_back((*m_list)[index]);
        });
    // Page 1 with twenty rows a page starts at list index 20.
    m_firstDrawn = m_pages.page() * kRowsPerPage;
    m_scroll->refresh();
}

void AddFrdPageView::tiemf() {
    freshView();
}

void AddFrdPageView::onCellClick(int index) {
    // A step other than zero means that a page cell was pressed, not a user. The redraw is left to
    // a timer, so the cells are replaced after this click has been handled, with touches off in
    // between.
    if (const int step = m_pages.turn(index, listSize())) {
        if (step < 0) engine::log::debug("pretclick:{}", m_pages.page());
        if (step > 0) engine::log::debug("nextclick:{}", m_pages.page());
        m_scroll->disableTouches();
        timers().after("redraw", kRedrawSeconds, [this] { tiemf(); });
        return;
    }
    // The user whom the row shows, whatever the list behind it has become since it was drawn.
    const int row = index - m_firstDrawn;
    // With the first row at index 20, index 23 is the fourth user drawn, m_drawn[3].
    if (index < 0 || row < 0 || row >= std::ssize(m_drawn)) return;
    routes().account.openProfile(m_drawn[row]->id);
}
