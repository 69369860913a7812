// Props that players throw at one another: the flight from seat to seat and the charm that each leaves behind.
#include "common/text/Money.h"
#include "state/DataManager.h"
#include "support/CountedNew.h"
#include "support/DeskStage.h"
#include "support/Screens.h"
#include "table/props/DesktopEffect.h"

using namespace engine;

namespace {

class PropFlight : public DeskStage {
protected:
    // The prop's id and its effect both carry the kind's number, so a test cannot make a throw in
    // which the two differ.
    static Proto::stDesktopEffect thrown(int from, int to, DESKTOPEFFECTTYPE kind) {
        Proto::stDesktopEffect prop;
        prop.seatID = static_cast<std::uint8_t>(from);
        prop.targetSeatID = static_cast<std::uint32_t>(to);
        prop.propID = prop.effect = static_cast<std::int16_t>(kind);
        return prop;
    }
    DesktopEffect* flying() const { return driver.findKind<DesktopEffect>(); }
    // Gives world coordinates, because a seat's own position counts from its parent and could not
    // be compared with that of a prop hanging under another node.
    Point placeOf(int seat) const {
        const Node* node = seatNode(seat);
        return node->parent()->toWorld(node->position());
    }
    /// The seconds that pass until the condition holds.
    float secondsUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 26 * 8; ++frames) driver.step();
        return frames / 26.f;
    }
};

TEST_F(PropFlight, EachKindFliesForItsDistanceAndEndsInOneCharmNumber) {
    openDesk(9, 1, {1, 3, 5});
    clientState().setBlinds(100);
    const Point from = placeOf(5);
    const Point to = placeOf(3);
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    struct Case {
        DESKTOPEFFECTTYPE kind;
        const char* name;
        const char* charm;
        // How far to the right of the seat's place the flight ends; only the rock has one, 15.
        float arrivalOffset;
    };
    for (const auto& [kind, name, charm, offset] :
         {Case{DESKTOPEFFECTTYPE::Flower, "flower", "+100", 0}, Case{DESKTOPEFFECTTYPE::Rock, "rock", "-100", 15},
          Case{DESKTOPEFFECTTYPE::Kiss, "kiss", "+500", 0}, Case{DESKTOPEFFECTTYPE::Egg, "egg", "-500", 0}}) {
        desk->playInteract(thrown(5, 3, kind));
        ASSERT_TRUE(flying()) << name;
        const Point arrival = to + Point{offset, 0};
        // Looks the prop up anew at each call and dereferences it, so it may be asked only while
        // the prop is in the air. Less than one unit from the end counts as arrived.
        const auto hasArrived = [&] {
            const Point at = flying()->parent()->toWorld(flying()->position());
            return std::hypot(at.x - arrival.x, at.y - arrival.y) < 1;
        };
        driver.step(0.2);
        saveScreen(fmt::format("prop_{}_flying", name));
        // The 0.2 seconds stepped before the picture belong to the flight and are added back. The
        // tolerance of 0.08 is about two frames of 1/26 second.
        const float seconds = 0.2f + secondsUntil(hasArrived);
        EXPECT_NEAR(seconds, DesktopEffect::flightSeconds(kind, distance), 0.08) << name;

        driver.step(1);
        saveScreen(fmt::format("prop_{}_end", name));
        // The result is dropped here: if the number never rises, the count on the next line is 0
        // and fails.
        secondsUntil([&] { return driver.hasText(charm); });
        EXPECT_EQ(std::ranges::count(driver.texts(), charm), 1) << name;
        EXPECT_FALSE(flying()) << name << " is removed once its number rises";
        driver.step(2);
        EXPECT_FALSE(driver.hasText(charm)) << name;
    }
    // The loop measures flights against flightSeconds itself, so this line ties the function to a
    // plain number: 420 units take an egg 1 / 1.5, about 0.667 seconds.
    EXPECT_NEAR(DesktopEffect::flightSeconds(DESKTOPEFFECTTYPE::Egg, 420), 1 / 1.5, 1e-5);
}

// A lively table has props in the air most of the time; once a kind's pictures and sound are loaded, its flight, its
// play at the target and its rising number make nothing.
TEST_F(PropFlight, APropPlaysOutWithoutAllocating) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    openDesk(9, 1, {1, 3, 5});
    clientState().setBlinds(100);
    audio.effects.reserve(100);  // The stand-in's own note of each sound.
    for (const auto& [kind, name, charm] :
         {std::tuple{DESKTOPEFFECTTYPE::Flower, "flower", "+100"}, std::tuple{DESKTOPEFFECTTYPE::Rock, "rock", "-100"},
          std::tuple{DESKTOPEFFECTTYPE::Kiss, "kiss", "+500"}, std::tuple{DESKTOPEFFECTTYPE::Egg, "egg", "-500"}}) {
        // The first pass may allocate while it loads the kind's pictures and sound. Only the
        // second is held to zero.
        for (const bool loaded : {false, true}) {
            desk->playInteract(thrown(5, 3, kind));
            ASSERT_TRUE(flying()) << name;
            long most = 0;
            int frames = 0;
            bool numberShown = false;
            // Runs on after the prop is gone until its number has faded too, so the whole play is
            // measured. The cap of 208 frames turns an endless one into a failure below.
            for (; (flying() || driver.hasText(charm)) && frames < 26 * 8; ++frames) {
                numberShown = numberShown || driver.hasText(charm);
                // Read after the text search, and the frame is run through the Director directly,
                // so that only the engine's own update and drawing lie between the two readings.
                // The largest single frame is kept, not the sum.
                const long before = countedNew::allocations;
                Director::shared().update(Director::shared().frameInterval());
                Director::shared().draw();
                most = std::max(most, countedNew::allocations - before);
            }
            ASSERT_LT(frames, 26 * 8) << name << " plays out";
            EXPECT_TRUE(numberShown) << name;
            if (loaded) {
                EXPECT_EQ(most, 0) << name;
            }
        }
    }
}

TEST_F(PropFlight, CharmFollowsTheSmallBlindButIsAtLeastFifty) {
    openDesk(9, 1, {1, 3});
    // A blind of 20 is raised to 50 for the rock, and the kiss gives five times the raised value,
    // 250.
    clientState().setBlinds(20);
    for (const auto& [kind, charm] :
         {std::pair(DESKTOPEFFECTTYPE::Rock, "-50"), std::pair(DESKTOPEFFECTTYPE::Kiss, "+250")}) {
        desk->playInteract(thrown(3, 1, kind));
        // A number that never shows makes secondsUntil return 8, which fails the bound of 6.
        EXPECT_LT(secondsUntil([&] { return driver.hasText(charm); }), 6) << charm;
        driver.step(2);
    }
}

TEST_F(PropFlight, AThrowAtASeatThatHasEmptiedShowsNothing) {
    openDesk(9, 1, {1, 3, 5});
    receiveFrom<Proto::stUserStandUp>(3);
    driver.step(1);
    desk->playInteract(thrown(5, 3, DESKTOPEFFECTTYPE::Egg));
    // The other way round: seat 4 never had a player, so here the thrower is missing while the
    // target sits.
    desk->playInteract(thrown(4, 1, DESKTOPEFFECTTYPE::Flower));
    EXPECT_FALSE(flying());
}

}  // namespace
