/*
 * Puts controls on a stage, plays touches, drags and typing at screen points, and checks what the
 * controls report. Callbacks append a letter to one shared string, so a single comparison shows
 * which control fired, how often and in what order. Screen coordinates have y pointing up, and the
 * expected numbers follow from positions, scales and sizes set in the test.
 */
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TableView.h"
#include "support/AllocationCount.h"
#include "support/Stage.h"

using namespace engine;
using enum TouchPhase;

namespace {

class WidgetTest : public Stage {
protected:
    WidgetTest() { loadSheets(); }

    // The local reference ends on return and the parent's keeps the node alive, so the raw pointer
    // holds only while something still owns the node.
    template <class T>
    T* place(std::string_view kind, std::string_view style, Point at = {500, 300}, Node* parent = scene()) {
        const Ref<T> node = Layout::create<T>(kind, style);
        node->setPosition(at);
        parent->addChild(node);
        return node;
    }

    Button* button(char name, Point at = {500, 300}, Node* parent = scene()) {
        auto* button = place<Button>("button", "primary", at, parent);
        button->onTap([this, name] { taps += name; });
        return button;
    }

    // Plays one phase alone, so that a test can look at a control while the finger is still down.
    static void finger(TouchPhase phase, Point at) { Director::shared().input().touch(phase, at); }

    std::string taps;
};

TEST_F(WidgetTest, AButtonShowsItsStateAndFiresOnlyWhenReleasedInside) {
    Button* ok = button('a');
    const Color resting = pixel(500, 290);
    finger(Began, {500, 300});
    EXPECT_NE(pixel(500, 290), resting);
    finger(Moved, {800, 300});
    EXPECT_EQ(pixel(500, 290), resting);
    finger(Ended, {800, 300});

    ok->setEnabled(false);
    driver.touch({500, 300});
    EXPECT_EQ(ok->pictureName(), "button_disabled.png");
    EXPECT_EQ(taps, "");

    ok->setEnabled(true);
    // Adds a second handler beside the one from button(): the first touch still records its
    // letter, and the second finds no button.
    ok->onTap([ok] { ok->removeFromParent(); });
    driver.touch({500, 300});
    driver.touch({500, 300});
    EXPECT_EQ(taps, "a");
}

// A bar's buttons are disabled, enabled and given their titles anew with every turn.
TEST_F(WidgetTest, AButtonChangesStateAndTakesItsTitleAgainWithoutAllocating) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    Button* raise = button('a');
    raise->setPicture("button_gold_pressed.png", Button::State::Disabled);  // A name too long for a string's own bytes.
    constexpr std::string_view kTitle = "加 注 到 底 了";
    const auto turn = [&] {
        raise->setEnabled(false);
        raise->setTitle(kTitle);
        raise->setEnabled(true);
    };
    turn();  // The background's name takes the longer picture's length once.
    const long before = countedNew::allocations;
    for (int again = 0; again < 3; ++again) turn();
    EXPECT_EQ(countedNew::allocations - before, 0);
    EXPECT_TRUE(driver.hasText(kTitle));
}

TEST_F(WidgetTest, TouchesGoByPriorityThenToWhatIsOnTopAndStopAtAModalNode) {
    Button* below = button('b');
    button('t');
    driver.touch({500, 300});
    // A lower number is asked first, so the covered button now gets the touch before the one on
    // top of it.
    below->enableTouches({.priority = kControlPriority - 1});
    driver.touch({500, 300});
    EXPECT_EQ(taps, "tb");

    Node* dialog = show<Layer>();
    // Stops even `below`, whose priority comes ahead of the other controls; 'd' is added later,
    // lies over this node and still gets its touch.
    dialog->add<Node>()->setModal(true);
    button('d', {100, 100}, dialog);
    driver.touch({500, 300});
    driver.touch({100, 100});
    dialog->setVisible(false);
    driver.touch({500, 300});
    EXPECT_EQ(taps, "tbdb");
}

TEST_F(WidgetTest, TouchSetsGetTheFingersThatNobodySwallowed) {
    struct Canvas : Node {
        std::size_t fingers = 0;
        void touchesChanged(TouchPhase, std::span<const Touch> touches) override { fingers = touches.size(); }
    };
    auto* canvas = show<Canvas>();
    canvas->enableTouches({.inSets = true});
    button('a');

    // The first finger lands on the button, which swallows it, so the canvas is told of the other
    // two.
    const InputDispatcher::Finger fingers[] = {{0, {500, 300}}, {1, {10, 10}}, {2, {20, 20}}};
    Director::shared().input().touches(Began, fingers);

    EXPECT_EQ(canvas->fingers, 2u);
}

TEST_F(WidgetTest, AMenuActivatesTheItemThatTheFingerLeaves) {
    auto* menu = show<Menu>();
    for (const char name : {'a', 'b'}) {
        menu->add<MenuItem>(make<Sprite>("button_round.png"), [this, name](MenuItem&) { taps += name; });
    }
    menu->arrangeInRow(40);
    menu->setPosition({500, 300});

    // The row is centred on 500, with 'a' under 450 and 'b' under 550: the finger starts on one
    // and activates the other. The second drag ends on neither and activates nothing.
    driver.drag({450, 300}, {550, 300});
    driver.drag({450, 300}, {450, 500});

    EXPECT_EQ(taps, "b");
}

TEST_F(WidgetTest, ASmallButtonOrMenuItemReachesAFingerWideOnScreenWhateverItsScale) {
    // Scaled twice over, each is drawn far under a finger's width; it takes a touch 27 from its centre, none at 29.
    auto* holder = scene()->add<Node>();
    // Halves the positions inside it too: {600, 600} is {300, 300} on screen, and {1400, 600} is
    // {700, 300}.
    holder->setScale(0.5f);
    Button* ok = button('a', {600, 600}, holder);
    ok->setScale(0.4f);
    auto* menu = holder->add<Menu>();
    menu->add<MenuItem>(make<Sprite>("button_round.png"), [this](MenuItem&) { taps += 'b'; })->setScale(0.4f);
    menu->setPosition({1400, 600});
    // A button under 40 high reaches less than 20 up or down from its centre, so the touch 27
    // below can only land through the widened reach.
    ASSERT_LT(ok->worldBox().height, 40);
    ASSERT_LT(menu->children()[0]->worldBox().width, 40);

    for (const Point centre : {Point{300, 300}, Point{700, 300}}) {
        for (const Point off : {Point{27, 0}, Point{0, -27}, Point{29, 0}, Point{0, 29}}) {
            driver.touch({centre.x + off.x, centre.y + off.y});
        }
    }

    EXPECT_EQ(taps, "aabb");
}

TEST_F(WidgetTest, ATouchInsideAControlGoesToItNotToANeighbourThatReachesOverIt) {
    // Two buttons and two menu items, each pair 4 apart on screen and each drawn under a finger's width, so that the
    // later of a pair, asked first, reaches over the earlier one's box.
    auto* holder = scene()->add<Node>();
    holder->setScale(0.5f);
    Button* a = button('a', {800, 800}, holder);
    Button* b = button('b', {800, 800}, holder);
    auto* menu = scene()->add<Menu>();
    menu->setPosition({700, 200});
    for (const char name : {'c', 'd'}) {
        menu->add<MenuItem>(make<Sprite>("button_round.png"), [this, name](MenuItem&) { taps += name; })
            ->setScale(0.3f);
    }
    Node* c = menu->children()[0];
    Node* d = menu->children()[1];
    for (Node* node : std::initializer_list<Node*>{a, b}) node->setScale(0.3f);
    // Doubled because the holder halves it: a box 30 wide gives 68 here, 34 on screen, and so a
    // gap of 4. The scale has to be set first, since the width is measured with it.
    b->setPosition({800 + (a->worldBox().width + 4) * 2, 800});
    d->setPosition({c->box().width + 4, 0});
    // Tests the very point touched below, 1 inside the earlier box's right edge, and that the
    // boxes themselves do not overlap. Without both, the touches would prove nothing about reach.
    const auto reachesOver = [](Node* earlier, Node* later) {
        const Rect box = earlier->worldBox();
        const Rect reach = later->transformToWorld().bounds(later->touchArea());
        return box.right() < later->worldBox().x && reach.contains({box.right() - 1, box.center().y});
    };
    ASSERT_TRUE(reachesOver(a, b));
    ASSERT_TRUE(reachesOver(c, d));

    for (Node* node : std::initializer_list<Node*>{a, c}) {
        const Rect box = node->worldBox();
        driver.touch({box.right() - 1, box.center().y});  // In the box, and in the neighbour's reach.
        driver.touch({box.x - 8, box.center().y});        // Beside it, away from the neighbour: its reach alone.
    }

    // A small button drawn upon a larger one keeps its reach over it.
    Button* row = button('e', {500, 600});
    Button* onRow = button('f', {row->width() / 2, row->height() / 2}, row);
    onRow->setScale(0.2f);
    const Point nearOnRow{onRow->worldBox().center().x, onRow->worldBox().top() + 8};
    // Makes sure the row would have taken this touch itself, so that 'f' rather than 'e' shows the
    // small button's reach at work.
    ASSERT_TRUE(row->worldBox().contains(nearOnRow));
    driver.touch(nearOnRow);

    EXPECT_EQ(taps, "aaccf");
}

TEST_F(WidgetTest, SliderSwitchAndEditBoxReportWhatThePlayerSets) {
    auto* slider = place<Slider>("slider", "slider", {500, 100});
    slider->setSize({400, slider->height()});
    slider->setRange(0, 8e12);
    auto* toggle = place<Switch>("switch", "switch");
    auto* box = place<EditBox>("editBox", "field", {500, 500});
    box->field()->setMaxLength(3);
    box->field()->setMask("*");
    // The list's type is spelled out because the two pointers differ in type and only share the
    // base Control.
    for (Control* control : std::initializer_list<Control*>{toggle, box}) {
        control->on(ControlEvent::ValueChanged, [this] { taps += 'v'; });
    }

    driver.drag({300, 100}, {600, 140});
    // The slider spans 300 to 700 on screen, so 600 is three quarters of 8e12.
    EXPECT_NEAR(slider->value(), 6e12, 1e7);
    driver.drag({600, 100}, {1100, 100});
    // Past the right end the value stays at the top of the range.
    EXPECT_EQ(slider->value(), 8e12);
    driver.tap(toggle);
    driver.tap(box);
    driver.type("德州扑克");

    EXPECT_TRUE(toggle->isOn());
    // The limit counts characters, not bytes: three of the four typed are kept, though each takes
    // three bytes in UTF-8. The mask likewise shows one star for each.
    EXPECT_EQ(box->value(), "德州扑");
    EXPECT_EQ(box->shownText(), "***");
    EXPECT_EQ(taps, "vv");
}

TEST_F(WidgetTest, AScrollViewTakesADragFromItsButtonsCoastsAndSpringsBack) {
    auto* view = show<ScrollView>(Size{400, 300});
    view->container()->setSize({400, 2000});
    view->setInsets({.top = 10});
    button('a', {200, 100}, view->container());
    button('h', {200, 400}, view->container());

    driver.touch({200, 100});
    driver.touch({200, 400});  // Clipped away.
    finger(Began, {200, 100});
    for (const float y : {80, 60, 40}) {
        finger(Moved, {200, y});
        driver.step();
    }
    finger(Ended, {200, 40});
    // The button moved down 60 with the content and still lies under the finger at 40, so a second
    // 'a' is missing only because the view took the touch over.
    EXPECT_EQ(taps, "a");
    EXPECT_EQ(view->offset(), (Point{0, -60}));
    driver.step(3);
    // The finger itself moved the content by 60; the rest is coasting.
    EXPECT_LT(view->offset().y, -150);
    EXPECT_FALSE(view->isMoving());

    view->scrollToTop(0.3f);
    driver.step(0.4);
    driver.drag({200, 250}, {200, 50});
    driver.step(1);
    // The top rests at 300 - 2000 - 10, the last being the inset; the drag pulled beyond it and
    // the view came back.
    EXPECT_EQ(view->offset().y, -1710);
}

struct Rows : TableView::Source {
    struct Cell : Node {
        explicit Cell(int& made) { ++made; }
    };

    int count = 1000, made = 0, touched = -1;

    int cellCount(TableView&) override { return count; }
    Size cellSize(TableView&, int index) override { return {400, index % 2 ? 60.f : 40.f}; }
    // The counter goes to the constructor of a new cell, so `made` stays put when an old one is
    // reused.
    Ref<Node> cellAt(TableView& table, int) override { return table.reusableCell<Cell>(made); }
    void cellTouched(TableView&, int index) override { touched = index; }
};

TEST_F(WidgetTest, ATableViewReusesCellsOfVaryingSizesAndSurvivesShrinking) {
    Rows rows;
    auto* table = show<TableView>(&rows, Size{400, 300});
    table->reload();
    driver.touch({200, 250});
    // Row 0 is 40 high and fills 260 to 300, row 1 fills 200 to 260, so 250 lies in row 1.
    EXPECT_EQ(rows.touched, 1);

    table->scrollToIndex(500);
    driver.touch({200, 290});
    EXPECT_EQ(rows.touched, 500);
    // Three pairs of 40 and 60 fill the 300 exactly, and the jump to row 500 needs no cells beyond
    // those six.
    EXPECT_EQ(rows.made, 6);

    table->set_canSlide(false);
    driver.drag({200, 50}, {200, 250});
    driver.touch({200, 10});
    // Row 505 lies at 10, yet its touch goes unreported while sliding is off.
    EXPECT_EQ(rows.touched, 500);
    EXPECT_EQ(table->cellsInView().begin()->first, 500);

    rows.count = 2;
    table->reload();
    // Two rows are shorter than the view, so the far scroll position has to be given up and row 0
    // returns to the top, at 300 - 40.
    EXPECT_EQ(table->cellInView(0)->worldBox().y, 260);
}

}  // namespace
