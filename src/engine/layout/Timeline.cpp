/*
 * Turns the children of a timeline element, read as keys in document order, into one endlessly
 * repeating sequence that runs on the node. Each key becomes a group of changes that play side by
 * side over the time since the key before, followed by its picture, if it names one.
 */
#include "engine/layout/Timeline.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

// Copies the name because the step runs after runTimeline() has returned. On a node that is not a
// Sprite it does nothing.
Action showPicture(std::string_view picture) {
    return act::tween(0, [picture = std::string(picture)](Node& node, float) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
    });
}

/// A layout's animation changes only how its node looks, so it waits while the node does not show: a hidden one, as
/// a seat's head frame that its player has not earned, costs a frame no more than this check.
class WhileShowing : public ActionStep {
public:
    explicit WhileShowing(Action action) : m_action(std::move(action)) {}

    void start(Node& node) override { m_action->start(node); }
    bool step(Node& node, float& seconds) override {
        if (node.isShowing()) return m_action->step(node, seconds);
        // The frame's time is used up without stepping the inner action, which later carries on
        // from where it stood.
        seconds = 0;
        return false;
    }
    void stop() override { m_action->stop(); }
    float duration() const override { return m_action->duration(); }

private:
    Action m_action;
};

}  // namespace

void runTimeline(Node& node, const LayoutElement& timeline, std::string_view layout) {
    std::vector<Action> steps;
    float time = 0;
    float rotation = node.rotation();
    for (const XmlElement& xml : timeline.children()) {
        const LayoutElement key(xml, layout, node.size());
        // Times count from the start of the pass: keys at 0.5 and 1.2 last 0.5 and 0.7 seconds. A
        // key without a time takes none.
        const float seconds = key.number("time").value_or(time) - time;
        time += seconds;

        // The delay makes a key last its full span even when it changes nothing.
        std::vector<Action> changes = act::listOf(act::delay(seconds));
        // Offsets are from the node's position at this call and do not add up: a move of 0,0 leads
        // back there.
        if (const auto move = key.pair("move")) changes.push_back(act::moveTo(seconds, node.position() + *move));
        if (const auto scale = key.pair("scale")) changes.push_back(act::scaleTo(seconds, scale->x, scale->y));
        if (const auto opacity = key.number("opacity"))
            changes.push_back(act::fadeTo(seconds, static_cast<int>(*opacity)));
        if (const auto to = key.number("rotation")) {
            // Each turn starts from the last rotation that a key set. From 0 with keys 20 and -20,
            // the turns are 0 to 20 and 20 to -20, and the next pass starts at 0 again.
            changes.push_back(act::tween(seconds, [from = std::exchange(rotation, *to), to](Node& turning, float t) {
                turning.setRotation(std::lerp(from, *to, t));
            }));
        }
        steps.push_back(act::spawn(std::move(changes)));
        if (const auto picture = key.text("picture")) steps.push_back(showPicture(*picture));
        key.reportUnread();
    }
    node.run(std::make_unique<WhileShowing>(act::forever(act::sequence(std::move(steps)))), kTimelineTag);
}

}  // namespace engine
