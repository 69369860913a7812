/*
 * Draws one page of a borrowed list of platform users and answers taps on it. setData keeps the
 * list and calls freshView, which lets ListPages lay out the page and records the users drawn. A
 * tap lands in onCellClick, which either turns the page and schedules another freshView or opens
 * the profile of the user recorded for that row.
 */
#include "social/ranking/platform/CRankPageView.h"

#include "common/Routes.h"
#include "engine/core/Log.h"
#include "platform/vorn/CVornGenerate.h"
#include "social/ranking/platform/RankCell.h"
#include "ui/dialogs/Waitting.h"

namespace {

constexpr float kRedrawSeconds = 0.1f;

}  // namespace

CRankPageView::CRankPageView(engine::Size size) {
    setSize(size);
    m_scroll = CallBackScrollView::create(size);
    m_scroll->setDirection(engine::ScrollView::Direction::Vertical);
    addChild(m_scroll);
    m_spinner = add<Waitting>();
    m_spinner->setPosition(size.center());
    m_spinner->setVisible(false);
    m_empty = add<engine::Label>("暂无数据", 28.f);
    m_empty->setAnchor({0.5f, 0.5f});
    m_empty->setPosition(size.center());
    m_empty->setVisible(false);
}

void CRankPageView::setData(const std::vector<stVornUserData*>* list, bool, enumRankScoreType scoreType, int value) {
    m_scroll->clearList();
    m_drawn.clear();
    if (!list) return;
    // Only the pointer is kept, so the list must outlive its use here; a later page turn reads it
    // again.
    m_list = list;
    m_scoreType = scoreType;
    m_value = value;
    m_empty->setVisible(false);
    m_spinner->setVisible(false);
    if (list->empty()) return m_empty->setVisible(true);
    freshView();
}

void CRankPageView::setSclVisible(bool visible) {
    setVisible(visible);
    m_scroll->freshTouch();
    m_scroll->setVisible(visible);
    m_empty->setVisible(false);
    m_spinner->setVisible(listSize() == 0);
}

void CRankPageView::setLoading(bool loading) {
    m_spinner->setVisible(loading);
}

void CRankPageView::waitTimeOver() {
    m_spinner->setVisible(false);
    m_empty->setVisible(m_scroll->isVisible());
}

std::vector<int> CRankPageView::drawnRows() const {
    std::vector<int> rows;
    for (int i = 0; i < std::ssize(m_drawn); ++i) rows.push_back(m_firstDrawn + i);
    return rows;
}

void CRankPageView::freshView() {
    if (!m_list) return;
    m_drawn.clear();
    m_pages.draw(
        *m_scroll, listSize(), width(), [this](int index) { onCellClick(index); },
        [this](int index, bool belowPageCell) {
            const auto row = engine::make<RankCell>();
            row->setData((*m_list)[index], index, belowPageCell, m_scoreType, m_value);
            row->setX(std::max(0.f, (width() - row->width()) / 2));
            m_scroll->addClickCell(row, index, {width(), kPageCellHeight},
                                   [this, index](engine::MenuItem&) { onCellClick(index); });
            // Taps look the user up here by position, so the order must match that of the rows
            // drawn.
            m_drawn.push_back((*m_list)[index]);
        });
    m_firstDrawn = m_pages.page() * kRowsPerPage;
}

void CRankPageView::onCellClick(int index) {
    engine::log::debug("on cell click:{}", index);
    // A nonzero result means that the page has turned. The redraw comes 0.1 seconds later, with
    // touches off meanwhile, as m_drawn still holds the old page.
    if (m_pages.turn(index, listSize()) != 0) {
        m_scroll->disableTouches();
        timers().after("lazyFresh", kRedrawSeconds, [this] { freshView(); });
        return;
    }
    // Turns a list index into a place on the page: with page 1 drawn, m_firstDrawn is 20 and index
    // 23 is row 3. Anything outside the drawn rows is ignored.
    const int row = index - m_firstDrawn;
    if (index < 0 || row < 0 || row >= std::ssize(m_drawn)) return;
    const std::string& id = m_drawn[row]->id;
    if (CVornGenerate::sharedVornGenerate()->IsMySelf(id)) return routes().account.openOwnProfile();
    routes().account.openProfile(id);
}
