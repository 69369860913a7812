/*
 * Moves game time forward by hand and checks what timers, actions, scene changes and active layers
 * have done by then. Callbacks write into captured locals, and the checks after a step read those
 * counters, flags and strings. Some callbacks stop, remove or destroy the very thing that is
 * running them, so what they touch afterwards matters.
 */
#include "engine/action/Actions.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Timers.h"
#include "engine/core/Worker.h"
#include "support/AllocationCount.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using TimeTest = Stage;

TEST_F(TimeTest, TimersFireOnTheFrameTheyAreDueAndEndWithTheirOwner) {
    int once = 0, thrice = 0, orphan = 0;
    Timers timers;
    timers.after("once", 5, [&] { once += 100; });
    // Takes the place of the timer above, which has the same name: were both kept, `once` would
    // reach 101 within the ten seconds below.
    timers.after("once", 1, [&] { ++once; });
    timers.every(
        "thrice", 0.5f, [&] { ++thrice; }, 3);
    auto owner = std::make_unique<Timers>();
    owner->everyFrame("", [&](float) {
        ++orphan;
        // Destroys the timers while their own callback runs, so the counting has to come first.
        owner.reset();
    });

    driver.step(25. / 26);
    EXPECT_EQ(once, 0);
    driver.step();
    EXPECT_EQ(once, 1);
    driver.step(10);

    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(orphan, 1);
    EXPECT_FALSE(timers.isScheduled("thrice"));
}

// A count of the memory in use waits for the background work, so a job's work lasts until what it holds is gone.
TEST_F(TimeTest, AJobCountsAsUnderWayUntilWhatItHoldsIsFreed) {
    struct Holding {
        bool* wasCounted;
        // A wait of zero fails while a job is under way, so the flag turns true only if this runs
        // before the job counts as done.
        ~Holding() { *wasCounted = !BackgroundWork::waitForAll(std::chrono::milliseconds(0)); }
    };
    bool wasCounted = false;
    Worker worker;
    // The closure owns the sole reference, so Holding goes when the job's closure is destroyed.
    worker.post([holding = std::make_shared<Holding>(&wasCounted)]() -> Worker::Result { return {}; });
    ASSERT_TRUE(BackgroundWork::waitForAll(std::chrono::seconds(10)));
    EXPECT_TRUE(wasCounted);
}

TEST_F(TimeTest, ASequenceCarriesLeftOverTimeIntoItsNextMember) {
    Node* node = show<Node>();
    // Twenty moves of 0.05 seconds fill the one second stepped below; time lost at the joins would
    // leave x short of 20 and an action still running.
    node->run(act::repeat(act::moveBy(0.05f, {1, 0}), 20));
    driver.step(1);

    EXPECT_NEAR(node->position().x, 20, 0.01);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(TimeTest, EasesBendTheWayAndKeepTheEnd) {
    const auto halfway = [&](auto ease) {
        Node* node = show<Node>();
        node->run(ease(act::moveTo(1, {100, 0})));
        driver.step(0.5);
        const float x = node->position().x;
        driver.step(0.5);
        EXPECT_EQ(node->position().x, 100);
        return x;
    };
    EXPECT_NEAR(halfway([](Action a) { return act::easeIn(std::move(a), 3); }), 12.5, 0.1);
    // Halfway, 1 - 0.5 * 0.5 gives 75 of 100, and the ease has to reach the move through the spawn
    // around it.
    EXPECT_NEAR(halfway([](Action a) { return act::easeOut(act::spawn(std::move(a), act::delay(1))); }), 75, 0.1);
    EXPECT_GT(halfway([](Action a) { return act::elasticOut(std::move(a)); }), 100);
}

TEST_F(TimeTest, AStoppedActionDoesNotGoOnEvenWithinItsFrame) {
    Node* node = show<Node>();
    bool wentOn = false;
    // Neither call takes time, so both could run in one frame; the stop has to be noticed between
    // them.
    node->run(act::sequence(act::call([&] { node->stopAction(7); }), act::call([&] { wentOn = true; })), 7);
    node->run(act::spin(90));
    node->run(act::forever(act::call({})));  // Rounds without duration must not hang the frame.
    driver.step(5);

    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(node->isRunning(7));
    // At 90 degrees a second, five seconds make 450, which leaves 90.
    EXPECT_NEAR(std::fmod(node->rotation(), 360), 90, 0.1);
}

TEST_F(TimeTest, ANodeThatRemovesItselfLivesUntilTheFrameEnds) {
    const Weak<Node> node = show<Node>();
    bool aliveAfterRemoval = false;
    node->timers().after("", 0, [&] {
        node->removeFromParent();
        aliveAfterRemoval = node != nullptr;
    });
    driver.step();

    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_EQ(node, nullptr);
}

TEST_F(TimeTest, ReparentingKeepsActionsAndRemovingEndsThem) {
    const Ref<Node> node = show<Node>();
    node->run(act::moveTo(1, {26, 0}));
    node->detach();
    driver.step(1);
    EXPECT_EQ(node->position().x, 0);

    show<Node>()->addChild(node);
    driver.step(0.5);
    // Half of the one-second way to 26: the second spent off the stage moved nothing and used up
    // nothing.
    EXPECT_NEAR(node->position().x, 13, 0.01);
    node->parent()->removeFromParent();
    EXPECT_FALSE(node->hasActions());
}

// A node's clock for its actions stops with its last action and starts again with the next, as a bubble's or a ring's
// do all through a hand: the timer that ended is taken up again rather than made anew.
TEST_F(TimeTest, ActionsThatStartAgainAfterTheLastEndedAllocateNothingForTheirClock) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    Node* node = show<Node>();
    for (const float x : {10.f, 20.f, 30.f}) {
        Action move = act::moveTo(0.1f, {x, 0});
        const long before = countedNew::allocations;
        node->run(std::move(move));
        for (int frame = 0; frame < 3; ++frame) Timers::stepAll(0.1f);
        EXPECT_EQ(node->position().x, x);
        EXPECT_FALSE(node->hasActions());
        // The first round may allocate the timer that the later rounds take up.
        if (x > 10) {
            EXPECT_EQ(countedNew::allocations - before, 0) << "to " << x;
        }
    }
}

TEST_F(TimeTest, ASceneChangeWaitsForTheNextFrameAndTheOldSceneExitsFirst) {
    struct Witness : Node {
        std::string* story;
        explicit Witness(std::string* story) : story(story) {}
        // The witness is a direct child of its scene, so this tells whether that scene was already
        // the running one on entering.
        void entered() override { *story += runningScene() == parent() ? "enter " : "enter-too-early "; }
        void exited() override { *story += "exit "; }
    };
    std::string story;
    show<Witness>(&story);
    const auto floating = make<Node>();
    Director::shared().setFloatingNode(floating);

    Director::shared().replaceScene(Scene::with(make<Witness>(&story)));
    EXPECT_EQ(story, "enter ");
    driver.step();
    EXPECT_EQ(story, "enter exit enter ");
    EXPECT_TRUE(floating->isOnStage());
    // The new witness keeps a pointer to the local `story`, so the stage is ended before that
    // string goes.
    Director::shared().end();
}

TEST_F(TimeTest, ActiveLayersHideWhatTheyCoverAndShowItAgain) {
    Node* panel = show<Node>();
    Node* first = show<Node>();
    Node* inner = first->add<Node>();
    Node* second = show<Node>();
    panel->SetTouchActive(true, true);
    first->SetTouchActive(false, true);
    // An active node inside `first` does not hide it, though one beside it does, as `second`
    // shows.
    inner->SetTouchActive(false, true);
    EXPECT_TRUE(first->isVisible());

    second->SetTouchActive(false, true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(first->isVisible() || inner->isVisible());

    second->removeFromParent();
    EXPECT_EQ(Node::getActiveNode(), inner);
    // Its layer too, or the top would be on the stack and still out of sight, where no touch or key reaches it.
    EXPECT_TRUE(inner->isShowing());
}

}  // namespace
