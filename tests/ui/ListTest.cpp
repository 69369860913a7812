/*
 * Tests the scrolling lists, paged menus, tabs and table wrappers by sending finger events at
 * chosen points and speeds. Most tests fill a list with numbered cards whose callbacks append to
 * one shared vector, so its contents tell what was clicked and in which order. Whether a gesture
 * is a click, a drag or a page turn depends on the distance moved and the time taken, and the
 * numbers in the tests lie on either side of those limits.
 */
#include "engine/nodes/Label.h"
#include "ui/UiTest.h"
#include "ui/lists/CListEx.h"
#include "ui/lists/CPointList.h"
#include "ui/lists/InertanceDragMenu.h"
#include "ui/lists/JumpMenu.h"
#include "ui/lists/JumpScrollView.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/MyTableView.h"
#include "ui/lists/Page.h"
#include "ui/lists/PageButtonCell.h"
#include "ui/lists/RankPageCell.h"
#include "ui/lists/Tab.h"
#include "ui/widgets/WidgetTools.h"

using namespace engine;

namespace {

class ListTest : public UiTest {
protected:
    // The anchor is set to zero, so a card's position names its corner and the layout checks can
    // compare whole coordinates.
    static Ref<Node> card(Size size, int number = 0) {
        const auto card = Layout::create<Node>("panel", "card");
        card->setSize(size);
        card->setAnchor({});
        addTextForNode(card, fmt::format("第 {} 项", number + 1), 26);
        return card;
    }

    // Pages are 640 wide and placed by their centres: page 2 sits at 320 + 1280 = 1600. A click
    // records the page's index.
    Ref<Menu> pages(int count) {
        const auto menu = make<Menu>();
        menu->setSize({640.f * count, 300});
        for (int i = 0; i < count; ++i) {
            menu->add<Page>(card({640, 300}, i), [this, i](MenuItem&) { clicked.push_back(i); })
                ->setPosition({320 + 640.f * i, 150});
        }
        return menu;
    }

    void fill(CallBackScrollView& list, int count, Size cell) {
        for (int i = 0; i < count; ++i) {
            list.addClickCell(card(cell, i), i, cell, [this](MenuItem& item) { clicked.push_back(item.tag()); });
        }
    }

    // The time passes between the first touch and a single move, so the distance divided by the
    // seconds is the speed the list sees. The half second at the end lets it settle before
    // anything is checked.
    void swipe(Point from, Point by, double seconds) {
        finger(TouchPhase::Began, from);
        driver.step(seconds);
        finger(TouchPhase::Moved, from + by);
        finger(TouchPhase::Ended, from + by);
        driver.step(0.5);
    }

    std::vector<int> clicked;
};

TEST_F(ListTest, ACellIsClickedByATouchThatMovesLessThanTwentyUnits) {
    auto* list = show<CallBackScrollView>(Size{600, 450});
    list->setPosition({268, 100});
    fill(*list, 10, {600, 100.7f});
    list->toTop();
    // Ten cells of 100.7 come to 1000 and not 1007, so the fraction of a cell's height is dropped.
    EXPECT_EQ(list->container()->height(), 1000);

    // The list's top edge is at 100 + 450 = 550, so a touch at 400 lies 150 below it, in cell 1.
    // Moving 19 units still clicks that cell, while 20 makes it a drag.
    swipe({500, 400}, {0, 19}, 0.1);
    swipe({500, 400}, {0, 20}, 0.1);
    saveScreen("list_cells");
    EXPECT_EQ(clicked, std::vector{1});
    EXPECT_GT(list->offset().y, list->minOffset().y);

    // Hiding the list in the middle of a drag ends the drag, and the finger that is still down clicks nothing.
    finger(TouchPhase::Began, {500, 300});
    finger(TouchPhase::Moved, {500, 330});
    const float dragged = list->offset().y;
    list->freshTouch();
    finger(TouchPhase::Moved, {500, 380});
    EXPECT_EQ(list->offset().y, dragged);
    // The finger lifts exactly where it came down, which by distance alone would be a click. The
    // drag that was broken off must still rule it out.
    finger(TouchPhase::Ended, {500, 300});
    EXPECT_EQ(clicked, std::vector{1});
}

TEST_F(ListTest, AContainerLaysOutColumnsAndGridsAndKeepsToItsLimit) {
    auto* list = show<ListContainer>();
    list->m_fMinHeight = 200;
    list->addNode(card({100, 40}));
    list->insertAfter(card({100, 60}), nullptr);
    // With a minimum height of 200 the cards are laid from the top: the first, 40 high, starts at
    // 160, and the second, 60 high, at 100. A null predecessor puts the new card at the end.
    EXPECT_EQ(list->m_nodeVec[0]->position().y, 160);
    EXPECT_EQ(list->m_nodeVec[1]->position().y, 100);
    EXPECT_EQ(list->indexOfNode(list->clickOn({50, 120})), 1);
    EXPECT_EQ(list->clickOn({50, 50}), nullptr);

    // Two cards are there already and six more come, yet six remain. In four columns of 100 by 50,
    // index 3 ends the upper row at x 300, and index 5 is the second card of the lower row.
    list->m_nMaxCount = 6;
    for (int i = 0; i < 6; ++i) list->addNode(card({100, 50}));
    list->updateList(4);
    EXPECT_EQ(list->children().size(), 6u);
    EXPECT_EQ(list->size(), (Size{400, 100}));
    EXPECT_EQ(list->m_nodeVec[3]->position(), (Point{300, 50}));
    EXPECT_EQ(list->m_nodeVec[5]->position(), (Point{100, 0}));
}

TEST_F(ListTest, APagedMenuTurnsByTheSpeedOfASwipeAndStaysWithinItsPages) {
    auto* menu = show<JumpMenu>(Size{640, 300}, pages(3));
    menu->setPosition({248, 200});
    auto* dots = show<CPointList>(3);
    dots->setPosition({568 - dots->width() / 2, 160});
    menu->setPageSeleteCallback([dots](JumpMenu& paged) { dots->setCurrentPoint(paged.getCurPageIdx()); });

    // Moving 19 units is still a click, the single 0 recorded at the end. The next swipe covers
    // 120 units in a second and falls back, while 240 in 0.15 seconds, about 1600 a second, turns
    // the page.
    swipe({700, 300}, {-19, 0}, 0.1);
    swipe({700, 300}, {-120, 0}, 1);
    EXPECT_EQ(menu->offset().x, 0);
    swipe({700, 300}, {-240, 0}, 0.15);
    EXPECT_EQ(menu->offset().x, -640);
    saveScreen("list_pages");
    EXPECT_EQ(dots->children()[1]->pictureName(), "face_selectedPoint.png");

    // No time passes during this swipe, so a speed worked out by division has to cope with zero.
    // The calls after it aim past the end and must stop at the last page, index 2, at an offset of
    // -2 * 640.
    swipe({800, 300}, {-500, 0}, 0);
    menu->NextPage();
    menu->setPageNum(5);
    menu->jumpToPage(9, false);
    EXPECT_EQ(menu->getCurPageIdx(), 2);
    EXPECT_EQ(menu->offset().x, -1280);
    EXPECT_EQ(clicked, std::vector{0});
}

TEST_F(ListTest, APagedMenuWithoutRoomToScrollStaysOnItsFirstPage) {
    // The single page is as wide as the view, so neither a page number out of range nor a swipe
    // may move it.
    auto* menu = show<JumpMenu>(Size{640, 300}, pages(1));
    menu->setPageNum(2);
    swipe({500, 100}, {-300, 0}, 0.1);
    EXPECT_EQ(menu->getCurPageIdx(), 0);
    EXPECT_EQ(menu->offset().x, 0);
}

TEST_F(ListTest, OtherSwipesPageOrGlide) {
    int changes = 0;
    auto* paged = show<JumpScrollView>(Size{300, 200}, nullptr, [&] { ++changes; });
    fill(*paged, 3, {300, 200});
    swipe({250, 100}, {-40, 0}, 0.1);
    EXPECT_EQ(paged->offset().x, -300);
    // Page 7 does not exist, so the jump ends on the last index, 2. Together with the swipe that
    // makes two changes.
    paged->jumpToPage(7, false);
    EXPECT_EQ(paged->getCurPageIdx(), 2);
    EXPECT_EQ(changes, 2);

    auto* gliding = show<InertanceDragMenu>(Size{640, 300}, pages(3));
    gliding->setY(300);
    // The finger moves 100 units at 200 a second, and the menu glides on by another 40 after it is
    // lifted. The menu was raised to 300 so that this touch misses the paged list below.
    swipe({500, 400}, {-100, 0}, 0.5);
    EXPECT_NEAR(gliding->offset().x, -140, 0.1);
}

TEST_F(ListTest, TheOpenTabCannotBePressedAgain) {
    const auto tab = [&](int i) {
        return singleImgBtn("button_round.png", [this, i](MenuItem&) { clicked.push_back(i); });
    };
    const auto tabs = Tab::create({tab(0), tab(1)});
    tabs->arrangeInRow(20);
    tabs->setPosition({500, 300});
    scene()->addChild(tabs);
    // The first tab is open from the start, so of the taps 0, 1, 1, 0 the first and third hit an
    // open tab and report nothing.
    for (const int i : {0, 1, 1, 0}) driver.tap(tabs->children()[i]);
    EXPECT_EQ(clicked, (std::vector{1, 0}));
}

TEST_F(ListTest, TableWrappersReportTheTouchedCell) {
    auto* row = show<CListEx>(
        Size{500, 70},
        [](Ref<Node>& cell, int i) {
            cell = card({120, 70}, i);
        },
        [this](int i) { clicked.push_back(i); });
    row->setData(9, {120, 70});
    // Cells are 120 wide, so x 250 falls in the third one, index 2.
    driver.touch({250, 30});

    struct Titles : TableView::Source {
        // A local struct cannot reach the test's own members, so it is handed a pointer to the
        // vector before the table is created.
        std::vector<int>* clicked;
        int cellCount(TableView&) override { return 8; }
        Size cellSize(TableView&, int) override { return {931, RankPageCell::getCellHeight()}; }
        void cellTouched(TableView&, int index) override { clicked->push_back(index); }
        Ref<Node> cellAt(TableView& table, int index) override {
            // Takes either kind of cell and sets its data on each request, because a reused cell
            // may still carry another row's title.
            const auto titled = [&](auto cell, const char* title) -> Ref<Node> {
                cell->setData(index, title);
                return cell;
            };
            return index == 0 ? titled(table.reusableCell<PageButtonCell>(), "上一页")
                              : titled(table.reusableCell<RankPageCell>(), "财富榜");
        }
    } titles;
    titles.clicked = &clicked;
    const auto table = MyTableView::create(&titles, {931, 360});
    table->setPosition({100, 200});
    scene()->addChild(table);
    saveScreen("list_tables");
    // A drag of 50 units on this table still reports a touched cell, index 1, which follows the 2
    // from the row above.
    driver.drag({500, 420}, {500, 470});

    EXPECT_EQ(clicked, (std::vector{2, 1}));
}

}  // namespace
