// Props that the opponents throw at one another through the stand-in room: each flies from seat to seat and leaves one
// charm number, and a throw at a seat that has just emptied shows nothing.
#include "journeys/TableJourney.h"
#include "table/desk/DesktopLayer.h"
#include "table/props/DesktopEffect.h"

namespace {

class OpponentProps : public TableJourney {
protected:
    engine::Point placeOf(int seat) const {
        DesktopLayer* desk = DesktopLayer::current();
        // The desk places its status nodes by screen position, so the seat number has to be
        // translated first.
        const engine::Node* node = desk->getPlayerStatusNode(desk->getPosForSeat(seat));
        return node->parent()->toWorld(node->position());
    }
    DesktopEffect* flying() const { return driver.findKind<DesktopEffect>(); }
};

TEST_F(OpponentProps, EachKindFliesFromSeatToSeatAndEndsInOneCharmNumber) {
    auto resting = threeHanded();
    resting.hands = 0;
    sitDown(resting);
    const engine::Point from = placeOf(2);
    const engine::Point to = placeOf(3);
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    struct Case {
        DESKTOPEFFECTTYPE kind;
        const char* charm;
        // How far to the right of the target seat the prop comes to rest: 15 for the rock, none
        // for the others.
        float offset;
    };
    for (const auto& [kind, charm, offset] :
         {Case{DESKTOPEFFECTTYPE::Flower, "+50", 0}, Case{DESKTOPEFFECTTYPE::Rock, "-50", 15},
          Case{DESKTOPEFFECTTYPE::Kiss, "+250", 0}, Case{DESKTOPEFFECTTYPE::Egg, "-250", 0}}) {
        table().throwProp(2, 3, static_cast<std::int16_t>(kind));
        waitFor(
            "the prop", [&] { return flying() != nullptr; }, 1);
        int frames = 0;
        const auto arrived = [&] {
            const engine::Point at = flying()->parent()->toWorld(flying()->position());
            return std::hypot(at.x - to.x - offset, at.y - to.y) < 1;
        };
        // Each step is one frame, at 26 to the second. The limit of 104 frames, or 4 seconds, ends
        // the loop when a prop never arrives.
        for (; !arrived() && frames < 26 * 4; ++frames) driver.step();
        // 26 frames make 1.0 second, and the tolerance of 0.1 is between two and three frames.
        EXPECT_NEAR(frames / 26.f, DesktopEffect::flightSeconds(kind, distance), 0.1) << charm;
        waitForText(charm, 6);
        EXPECT_EQ(std::ranges::count(driver.texts(), charm), 1) << charm;
        // Both must be gone before the next kind is thrown, or flying() would find the earlier
        // prop.
        waitFor(
            "the number to go", [&] { return !driver.hasText(charm) && !flying(); }, 4);
    }
}

TEST_F(OpponentProps, AThrowAtASeatJustEmptiedShowsNothing) {
    auto resting = threeHanded();
    resting.hands = 0;
    sitDown(resting);
    table().opponentLeaves(3);
    table().throwProp(2, 3, static_cast<std::int16_t>(DESKTOPEFFECTTYPE::Egg));
    // A throw that does fly afterwards shows that the one before it has been read.
    table().throwProp(2, table().playerSeat(), static_cast<std::int16_t>(DESKTOPEFFECTTYPE::Flower));
    waitFor("the flower", [&] { return flying() != nullptr; });
    EXPECT_EQ(std::ranges::count_if(driver.tree(),
                                    [](const auto& node) { return dynamic_cast<const DesktopEffect*>(node.get()); }),
              1)
        << "only the flower flies";
    // Long enough for a number to have followed; "-250" is what an egg leaves in the test above.
    driver.step(4);
    EXPECT_FALSE(driver.hasText("-250"));
}

}  // namespace
