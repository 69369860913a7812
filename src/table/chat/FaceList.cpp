/*
 * Lays the faces of both pages side by side in one wide menu, which a JumpMenu shows a page at a
 * time, with a dot for each page below. A tapped face is only remembered at first: quit shrinks
 * the panel, and the owner hears of the choice when that animation ends. From the first call of
 * quit on, m_quitting turns away further taps and calls.
 */
#include "table/chat/FaceList.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "table/chat/Face.h"

using namespace engine;

namespace {

/// The page area lies this much inside the panel, and this far from its bottom-left corner.
constexpr Size kPageMargin{20, 35};
constexpr Point kPageCorner{10, 25};
constexpr float kDotSpacing = 40;
constexpr float kDotsY = 33;
constexpr int kColumns = 3;
constexpr float kRowsCloser = 20;

}  // namespace

FaceList::FaceList(std::function<void(int id)> chosen) : m_chosen(std::move(chosen)) {
    // The order matters: addFaces needs the panel that the layout binds, and goPage needs the dots
    // and pages that addFaces makes.
    loadLayout("face_list");
    addFaces();
    goPage(0);
}

void FaceList::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_pBackGround", "");
    layout.member("m_pBackGround", m_pBackGround);
}

void FaceList::addFaces() {
    const Size page{m_pBackGround->width() - kPageMargin.width, m_pBackGround->height() - kPageMargin.height};
    // Cells are square: a third of the page's width also spaces the rows.
    const float cell = page.width / kColumns;
    const auto menu = make<Menu>();
    for (int p = 0; p < kPages; ++p) {
        for (int i = 0; i < kPerPage; ++i) {
            // Ids run on across the pages: the fifth face of the second page is 1 * 9 + 4 = 13.
            const int id = p * kPerPage + i;
            const auto item =
                make<MenuItem>(make<Sprite>(Face::pictureOf(id)), [this, id](MenuItem&) { onFaceClicked(id); });
            item->setName(fmt::format("face{}", id));
            item->setTag(id);
            // Id 13 has i = 4, so column 1 and row 1; its x is 1.5 cells plus one page width.
            const int column = i % kColumns;
            const int row = i / kColumns;
            // The rows draw closer than the cells, which keeps the lowest clear of the page dots.
            item->setPosition(
                {(static_cast<float>(column) + 0.5f) * cell + static_cast<float>(p) * page.width,
                 page.height - (static_cast<float>(row) + 0.5f) * cell + kRowsCloser * static_cast<float>(row)});
            menu->addChild(item);
        }
    }
    menu->setSize({page.width * kPages, page.height});
    m_pages = JumpMenu::create(page, menu);
    m_pages->setPageNum(kPages);
    m_pages->setAnchor({0, 0});
    m_pages->setPosition(kPageCorner);
    // A swipe changes the page without goPage, so this brings the dots and m_page up to date.
    m_pages->setPageSeleteCallback([this](JumpMenu& pages) { goPage(pages.getCurPageIdx()); });
    m_pBackGround->addChild(m_pages);
    for (int p = 0; p < kPages; ++p) {
        m_dots[p] = make<Sprite>("face_normalPoint.png");
        // Centres the pair: the dots lie 20 left and 20 right of the panel's middle.
        m_dots[p]->setPosition(
            {(m_pBackGround->width() - 2 * kDotSpacing) / 2 + (static_cast<float>(p) + 0.5f) * kDotSpacing, kDotsY});
        m_dots[p]->setTag(p);
        m_pBackGround->addChild(m_dots[p]);
    }
}

void FaceList::entered() {
    DialogLayer::entered();
    using namespace engine::act;
    m_pBackGround->setScale(0);
    m_pBackGround->setOpacity(0);
    // The fade runs beside the wobble, which takes 0.1 + 5 × 0.02 = 0.2 seconds.
    m_pBackGround->run(spawn(fadeIn(0.06f), sequence(scaleTo(0.1f, 1.08f), scaleTo(0.02f, 0.92f), scaleTo(0.02f, 1.05f),
                                                     scaleTo(0.02f, 0.95f), scaleTo(0.02f, 1.05f), scaleTo(0.02f, 1))));
}

void FaceList::goPage(int page) {
    for (int p = 0; p < kPages; ++p) m_dots[p]->setPicture("face_normalPoint.png");
    m_dots[page]->setPicture("face_selectedPoint.png");
    m_page = page;
    // When the call comes from the page menu itself, it is already there and must not be told to
    // jump again.
    if (m_pages->getCurPageIdx() == page) return;
    m_pages->setCurPageIdx(page);
    m_pages->jumpToPage(page, true);
}

void FaceList::onFaceClicked(int id) {
    if (m_quitting) return;
    m_chosenId = id;
    quit(true);
}

void FaceList::quit(bool chosen) {
    if (m_quitting) return;
    m_quitting = true;
    disableTouches();
    using namespace engine::act;
    // A tap may come while the opening wobble still runs; its scaling would work against the
    // shrinking.
    m_pBackGround->stopAllActions();
    m_pBackGround->run(sequence(scaleTo(0.3f, 0), call([this, chosen] {
                                    if (chosen) return delayQuit();
                                    removeFromParent();
                                })));
}

void FaceList::delayQuit() {
    // The callback may drop the last reference to the picker, which is still needed for the line
    // after it.
    const Ref<FaceList> keep = this;
    if (m_chosen && m_chosenId >= 0) m_chosen(m_chosenId);
    removeFromParent();
}
