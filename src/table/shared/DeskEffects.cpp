/*
 * Builds the actions and short-lived nodes that the table's displays share. Banners, as well as
 * rising amounts, end by removing their node, so a caller only has to add it to a parent. What
 * belongs to no single seat goes on the table's layer.
 */
#include "table/shared/DeskEffects.h"

#include "common/Routes.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace deskEffects {

Action after(float seconds, std::function<void()> callback) {
    return act::sequence(act::delay(seconds), act::call(std::move(callback)));
}

// Each scale takes the full `seconds`: two scales at 0.1 last 0.2 seconds.
Action scaleThrough(std::initializer_list<float> scales, float seconds) {
    std::vector<Action> steps;
    for (const float scale : scales) steps.push_back(act::scaleTo(seconds, scale));
    return act::sequence(std::move(steps));
}

Action settle() {
    return act::sequence(act::scaleTo(0.2f, 0.95f), act::scaleTo(0.1f, 1.05f), act::scaleTo(0.4f, 1));
}

// Lasts 0.95 seconds plus `hold` and `leave`, so a hold of 1 and a leave of 0.2 make 2.15.
Action bannerShow(float hold, float leave) {
    return act::sequence(act::spawn(act::fadeIn(0.1f), act::scaleTo(0.1f, 1.1f)),
                         scaleThrough({1.4f, 0.9f, 1.1f, 0.98f, 1.02f, 0.995f, 1.005f, 1}, 0.1f), act::delay(hold),
                         act::scaleTo(0.05f, 0.9f), act::spawn(act::fadeOut(leave), act::scaleTo(leave, 3)),
                         act::removeSelf());
}

void addPlate(Node& node, Size size) {
    const auto plate = make<NineSliceSprite>("pot_plate.png");
    plate->setSize(size);
    // Centred by the node's size at this moment, so the node needs its text or picture first.
    plate->setPosition(node.size().center());
    node.addChild(plate, -1);
}

Ref<ChipNode> makeRisingAmount(Point at, std::string_view text, float hold, float rise) {
    const auto amount = ChipNode::create();
    amount->setString(text);
    addPlate(*amount, {amount->width() + 20, 30});
    amount->setAnchor({0.5f, 0.5f});
    amount->setPosition(at);
    amount->setOpacity(0);
    // Off the stage its actions are paused, so they start with the frame after it is added.
    amount->run(act::sequence(act::fadeIn(0.2f), act::easeInOut(act::moveBy(1, {0, rise}), 3), act::delay(hold),
                              act::fadeOut(0.2f), act::removeSelf()));
    return amount;
}

// The parent keeps the node alive. The pointer must not be used after the amount has removed
// itself, 1.4 seconds plus `hold` after it starts.
ChipNode* showRisingAmount(Node& parent, Point at, std::string_view text, float hold, float rise) {
    const Ref<ChipNode> amount = makeRisingAmount(at, text, hold, rise);
    parent.addChild(amount, kRisingAmountOrder);
    return amount.get();
}

Node* tableLayer() {
    Node* layer = routes().table.layer();
    // Without a table layer, the running scene takes its place.
    return layer ? layer : runningScene();
}

void showSpeech(std::string_view text, Point world, TalkFrame::Direction direction, int zOrder) {
    constexpr Size kWrap{150, 0};
    if (text.empty()) return;
    const auto bubble = TalkFrame::create(kWrap, text, direction);
    // A bubble facing left grows leftwards from the point, another one rightwards. Its bottom edge
    // lies on the point, so in a window 640 high a bubble of 100 is lowered from 600 to 540.
    bubble->setAnchor({direction == TalkFrame::Direction::Left ? 1.f : 0.f, 0});
    // A long line of a seat at the top would leave the window.
    world.y = std::min(world.y, windowSize().height - bubble->height());
    // Converted only after the cap above, which is reckoned in window coordinates.
    bubble->setPosition(tableLayer()->toLocal(world));
    tableLayer()->addChild(bubble, zOrder);
}

}  // namespace deskEffects
