// Skeletal animations: movements by name, their timing and looping, and the reports of their ends.
#include "engine/nodes/Armature.h"
#include "engine/nodes/Sprite.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using ArmatureTest = Stage;
using Event = Armature::MovementEvent;

// Plays movements of loaded animations on the stage, steps its clock by hand and checks the bones'
// poses and the events that the listener collected. Equality of the pairs lets a whole list be
// compared at once, so a missing, extra or misplaced event fails the test.
struct Heard {
    Event event;
    std::string movement;
    bool operator==(const Heard&) const = default;
};

TEST_F(ArmatureTest, AMovementRunsItsOwnTimeAndReportsItsEndOrEachPass) {
    Ref<Armature> button = Armature::load("laohuji_anniu_01");
    ASSERT_TRUE(button);
    scene()->addChild(button);
    std::vector<Heard> heard;
    button->setMovementListener([&](Armature&, Event event, const std::string& movement) {
        heard.push_back({event, movement});
    });
    ASSERT_NEAR(button->movementDuration("Play_2"), 0.3, 1e-6);
    ASSERT_NEAR(button->movementDuration("Play_1"), 1.6, 1e-6);

    button->play("Play_2");
    driver.step(0.1);
    EXPECT_LT(button->bone("button")->scaleX(), 0.95f) << "pressed in";
    // In total 0.35 s, just past the movement's 0.3 s.
    driver.step(0.25);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_FLOAT_EQ(button->bone("button")->scaleX(), 1) << "it ends on its last key";
    EXPECT_EQ(heard, (std::vector<Heard>{{Event::Start, "Play_2"}, {Event::Complete, "Play_2"}}));

    heard.clear();
    button->play("Play_1");
    // Passes of 1.6 s end at 1.6 and 3.2 s, so 3.3 s gives two loop reports and leaves the third
    // pass running.
    driver.step(3.3);
    EXPECT_TRUE(button->isPlaying());
    EXPECT_EQ(heard, (std::vector<Heard>{
                         {Event::Start, "Play_1"}, {Event::LoopComplete, "Play_1"}, {Event::LoopComplete, "Play_1"}}));
}

TEST_F(ArmatureTest, KeysAreFollowedInAStraightLine) {
    Ref<Armature> pointer = Armature::load("laohuji_zhizhen");
    ASSERT_TRUE(pointer);
    scene()->addChild(pointer);
    pointer->play("Play_3");  // x from 0 to 8 in 0.6 s and back.
    // Half of the 0.6 s on the way out, so x is half of 8.
    driver.step(0.3);
    EXPECT_NEAR(pointer->bone("arrow")->position().x, 4, 0.3);
    pointer->play("Play_1");
    // No step comes after play, so play itself has to pose the bones.
    EXPECT_FLOAT_EQ(pointer->bone("arrow")->rotation(), 180);
}

TEST_F(ArmatureTest, AMissingAnimationOrMovementIsRefused) {
    EXPECT_FALSE(Armature::load("no_such_animation"));
    Ref<Armature> miss = Armature::load("laohuji_Eff_miss");
    ASSERT_TRUE(miss);
    // An unknown name starts nothing and leaves the current movement's name empty.
    miss->play("Play_9");
    EXPECT_FALSE(miss->isPlaying());
    EXPECT_EQ(miss->movement(), "");
    EXPECT_FALSE(miss->bone("no_such_bone"));
}

}  // namespace
