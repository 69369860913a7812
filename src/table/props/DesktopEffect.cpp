/*
 * Plays a thrown prop on the desk, from the thrower's seat to the target's, and then its effect
 * there. playInteract() checks both seats, builds the charm number, lets setEffect() create all
 * pieces with their animations, and only then starts the flight. Each piece waits out the flight
 * by itself, so the flight time given to setEffect() must be the one used for the movement.
 * landed() adds the sound and the egg's change of pictures, and the animation that finishes the
 * effect calls end(), which passes the number to the desk and removes the prop.
 */
#include "table/props/DesktopEffect.h"

#include <cmath>
#include <utility>

#include "common/sound/Sounds.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "table/desk/DesktopLayer.h"
#include "table/props/PropCharm.h"
#include "table/shared/DeskEffects.h"

using namespace engine;

namespace {

/// Units a second.
constexpr float kFlightSpeed = 420;
constexpr float kEggSpeedUp = 1.5f;
constexpr float kRockOffset = 15;
constexpr float kFlowerGrowth = 1.5f;

struct FlowerPiece {
    const char* picture;
    int z;
};
// The first entry is the flower that flies, shown by m_sprite; the petals added on landing start
// with the second.
constexpr FlowerPiece kFlowerEffect[] = {{"flower1.png", 3}, {"flower2.png", 6}, {"flower3.png", 7}, {"flower4.png", 5},
                                         {"flower5.png", 4}, {"flower6.png", 2}, {"flower7.png", 1}};
constexpr int kFlowerSteps = 7;
constexpr float kFlowerTick = 0.3f;
constexpr float kFlowerHold = 1.2f;
constexpr float kFlowerFade = 0.5f;

constexpr int kNumberOrder = 10;

// Null unless the seat has a node that is occupied, attached and visible. worldPlace() relies on
// the parent checked here.
PlayerStatusNode* seatThatShows(DesktopLayer& desk, int seat) {
    PlayerStatusNode* node = desk.getPlayerStatusNode(desk.getPosForSeat(seat));
    if (!node || node->getSeat() == 0 || !node->parent() || !node->isVisible()) return nullptr;
    return node;
}

// A position is relative to the parent, so the parent makes the conversion, not the node itself.
Point worldPlace(const Node& node) {
    return node.parent()->toWorld(node.position());
}

// Both ends are included: 1 and 4 give rock1.png to rock4.png.
std::vector<std::string> rockFrames(int from, int to) {
    std::vector<std::string> frames;
    for (int i = from; i <= to; ++i) frames.push_back(fmt::format("rock{}.png", i));
    return frames;
}

/// Ends at once and gives none of the frame's time to what follows, which so starts with the next frame, as an action
/// run from a callback does.
class RestOfFrame : public ActionStep {
public:
    void start(Node&) override {}
    bool step(Node&, float& seconds) override {
        seconds = 0;
        return true;
    }
    float duration() const override { return 0; }
};

/// What a piece does once the prop has landed, started with the flight so that nothing is made at the target. The
/// wait is as long as the flight, so both end in the same frame.
Action afterLanding(float flight, Action atTarget) {
    return act::sequence(act::delay(flight), std::make_unique<RestOfFrame>(), std::move(atTarget));
}

/// The same, `seconds` after the landing, as a timer started there would.
Action afterLanding(float flight, float seconds, Action then) {
    return afterLanding(flight, act::sequence(act::delay(seconds), std::make_unique<RestOfFrame>(), std::move(then)));
}

}  // namespace

DesktopEffect::DesktopEffect() {
    addChild(m_sprite);
}

// A distance of 840 units takes 2 s, and an egg covers it in about 1.33 s.
float DesktopEffect::flightSeconds(DESKTOPEFFECTTYPE kind, float distance) {
    const float seconds = distance / kFlightSpeed;
    return kind == DESKTOPEFFECTTYPE::Egg ? seconds / kEggSpeedUp : seconds;
}

void DesktopEffect::playInteract(DesktopLayer& desk, const Proto::stDesktopEffect& prop) {
    PlayerStatusNode* target = seatThatShows(desk, static_cast<int>(prop.targetSeatID));
    PlayerStatusNode* thrower = seatThatShows(desk, prop.seatID);
    // Without both seats on view there is no path to draw, so neither prop nor number appears.
    if (!target || !thrower) return;
    const auto kind = static_cast<DESKTOPEFFECTTYPE>(prop.effect);
    if (!isThrown(kind)) return;

    const Point from = worldPlace(*thrower);
    Point to = worldPlace(*target);
    const float seconds = flightSeconds(kind, std::hypot(to.x - from.x, to.y - from.y));
    // Added after the time was worked out, so it does not lengthen the flight. The number uses the
    // shifted place too.
    if (kind == DESKTOPEFFECTTYPE::Rock) to.x += kRockOffset;
    const auto effect = create();
    // Made before the pieces start, so that its clock comes first in a frame and it rises from the frame after the
    // prop ends, as a number made at the end would.
    effect->m_amount = deskEffects::makeRisingAmount(desk.toLocal(to), propCharm::text(kind, 3));
    const auto glamour = make<Sprite>("glammourfont.png");
    glamour->setAnchor({1, 0});
    glamour->setPosition({0, -3});
    // Beside the digits and over the plate, so it goes with the plate and the digits need no draw call of their own.
    effect->m_amount->addChild(glamour, -1);

    effect->setEffect(kind, seconds);
    // The two seat nodes may have different parents, so the places were taken in world coordinates
    // and are converted to the desk's, where the effect is a child.
    effect->setPosition(desk.toLocal(from));
    desk.addChild(effect, kNumberOrder);

    Action flight = act::moveTo(seconds, desk.toLocal(to));
    // The whole node is scaled, so petals that open later are enlarged with it.
    if (kind == DESKTOPEFFECTTYPE::Flower) flight = act::spawn(std::move(flight), act::scaleTo(seconds, kFlowerGrowth));
    // The callback holds a plain pointer because the effect itself runs this action; a Ref would
    // make the effect keep itself alive.
    effect->run(act::sequence(std::move(flight), act::call([raw = effect.get()] { raw->landed(); })));
}

void DesktopEffect::setEffect(DESKTOPEFFECTTYPE kind, float flight) {
    m_type = kind;
    switch (kind) {
        case DESKTOPEFFECTTYPE::Flower: return prepareFlower(flight);
        case DESKTOPEFFECTTYPE::Rock: return prepareRock(flight);
        case DESKTOPEFFECTTYPE::Kiss: return prepareKiss(flight);
        case DESKTOPEFFECTTYPE::Egg: return prepareEgg(flight);
        default: return;
    }
}

void DesktopEffect::landed() {
    log::debug("a prop of kind {} has arrived", static_cast<int>(m_type));
    constexpr std::pair<DESKTOPEFFECTTYPE, enumCommonSound> kSounds[] = {
        {DESKTOPEFFECTTYPE::Flower, enumCommonSound::FlowerLands},
        {DESKTOPEFFECTTYPE::Rock, enumCommonSound::RockLands},
        {DESKTOPEFFECTTYPE::Kiss, enumCommonSound::KissLands},
        {DESKTOPEFFECTTYPE::Egg, enumCommonSound::EggLands},
    };
    for (const auto& [kind, sound] : kSounds) {
        if (kind == m_type) Utilities::PlayCommonSound(sound);
    }
    // The egg's pieces have been animating behind a hidden state since the landing was scheduled,
    // and none of their actions shows them, so it has to be done here.
    if (m_type == DESKTOPEFFECTTYPE::Egg) {
        m_sprite->setVisible(false);
        for (Sprite* piece : m_pieces) piece->setVisible(true);
    }
}

/// A petal opens at each tick, while a glint moves over it; the bouquet holds, and every piece fades at once.
void DesktopEffect::prepareFlower(float flight) {
    m_sprite->setPicture("flower1.png");
    m_burst = make<Sprite>("flowereffect.png");
    m_burst->setScale(1.5f);
    m_burst->setVisible(false);
    addChild(m_burst, 10);
    for (int step = 1; step < kFlowerSteps; ++step) {
        const FlowerPiece& piece = kFlowerEffect[step];
        const auto petal = make<Sprite>(piece.picture);
        petal->setVisible(false);
        petal->setOpacity(0);
        addChild(petal, piece.z);
        const float tick = kFlowerTick * static_cast<float>(step);
        petal->run(afterLanding(flight, tick,
                                act::sequence(act::show(), std::make_unique<RestOfFrame>(), act::fadeIn(kFlowerTick))));
        // The glint gets one action for each petal, all started now and told apart by their
        // delays.
        m_burst->run(afterLanding(flight, tick,
                                  act::sequence(act::call([this] { placeBurst(); }), std::make_unique<RestOfFrame>(),
                                                act::spawn(act::rotateTo(kFlowerTick, 90), act::fadeIn(kFlowerTick)))));
        m_petals.push_back(petal.get());
    }
    const float bloom = kFlowerTick * kFlowerSteps;
    // This covers the flying flower, the glint and the petals, so it must come after all of them
    // have been added.
    for (const Ref<Node>& child : children()) {
        child->run(afterLanding(flight, bloom, act::sequence(act::delay(kFlowerHold), act::fadeOut(kFlowerFade))));
    }
    // All pieces fade together, and the bouquet ends once.
    run(afterLanding(flight, bloom, deskEffects::after(kFlowerHold + kFlowerFade, [this] { end(); })));
}

void DesktopEffect::placeBurst() {
    // Each call moves on by one petal, and the remainder keeps the index within the list.
    const Sprite& petal = *m_petals[static_cast<std::size_t>(m_step++) % m_petals.size()];
    m_burst->setVisible(true);
    // The previous tick's fade-in left the glint opaque, so it is reset for the next one.
    m_burst->setOpacity(0);
    m_burst->setPosition({Random::real() * petal.width() / 2, Random::real() * petal.height() / 2});
}

void DesktopEffect::prepareRock(float flight) {
    // The flight shows the first frame of the animation that follows, so the picture does not jump
    // on landing.
    m_sprite->setPicture("rock1.png");
    m_sprite->run(
        afterLanding(flight, act::sequence(act::animate(rockFrames(1, 4), 0.1f), act::animate(rockFrames(5, 8), 0.05f),
                                           act::fadeOut(0.5f), act::call([this] { end(); }))));
}

void DesktopEffect::prepareKiss(float flight) {
    // This sprite is what flies; m_sprite gets no picture for a kiss.
    m_kiss = add<Sprite>("dest_kiss.png");
    m_kiss->run(afterLanding(flight, act::fadeOut(1.2f)));
    const auto kissAt = [this, flight](float x, float rotation, float wait, bool ends) {
        auto* kiss = add<Sprite>("dest_kiss.png");
        kiss->setOpacity(0);
        kiss->setScale(2);
        kiss->setPosition({x, 0});
        kiss->setRotation(rotation);
        std::vector<Action> steps;
        steps.push_back(act::delay(wait));
        steps.push_back(act::fadeIn(0.1f));
        steps.push_back(act::scaleTo(0.2f, 1));
        steps.push_back(act::fadeOut(1.5f));
        // Only the kiss that finishes last may end the effect, since the end removes the others as
        // well. The first takes 1.2 + 0.1 + 0.2 + 1.5 = 3 s after the landing, the second, with
        // its wait of 2 s, 3.8 s. If the waits change, the flag must stay with the later one.
        if (ends) steps.push_back(act::call([this] { end(); }));
        kiss->run(afterLanding(flight, act::sequence(std::move(steps))));
    };
    kissAt(50, 0, 1.2f, false);
    kissAt(-50, -30, 2, true);
}

void DesktopEffect::prepareEgg(float flight) {
    m_sprite->setPicture("dest_egg.png");
    // The sign mirrors the two halves: the left one starts at -30 and moves by -105, the right one
    // does the opposite and is turned by 180 degrees to use the same picture.
    for (const int side : {-1, 1}) {
        auto* shell = add<Sprite>("dest_egg_shell.png");
        shell->setPosition({30.f * side, 0});
        if (side > 0) shell->setRotation(180);
        shell->run(afterLanding(flight, act::spawn(act::rotateBy(0.2f, 30.f * side),
                                                   act::moveBy(0.2f, {105.f * side, 0}), act::fadeOut(1.5f))));
        m_pieces.push_back(shell);
    }
    auto* broken = add<Sprite>("dest_egg_broken.png");
    broken->setScale(0.2f);
    broken->run(afterLanding(
        flight, act::sequence(act::scaleTo(0.2f, 1), act::spawn(act::scaleTo(1.6f, 1, 1.5f),
                                                                act::moveTo(1.6f, {0, -50}), act::fadeOut(1.5f)))));
    auto* point = add<Sprite>("dest_egg_point.png");
    point->setScale(0.2f);
    // This piece ends the effect at 0.2 + 1.5 = 1.7 s, when the broken egg has faded out too; the
    // last 0.1 s of that one's movement is not needed.
    point->run(
        afterLanding(flight, act::sequence(act::scaleTo(0.2f, 1), act::fadeOut(1.5f), act::call([this] { end(); }))));
    m_pieces.push_back(broken);
    m_pieces.push_back(point);
    // Hidden during the flight, while m_sprite shows the whole egg; landed() swaps them.
    for (Sprite* piece : m_pieces) piece->setVisible(false);
}

void DesktopEffect::end() {
    Node* desk = parent();
    // A second call finds m_amount empty and does nothing.
    if (!desk || !m_amount) return;
    // The number moves to the desk so that it can go on rising without the prop. The removal comes
    // last because it may release the last reference to this object.
    desk->addChild(std::exchange(m_amount, nullptr), deskEffects::kRisingAmountOrder);
    removeFromParent();
}
