#include "engine/layout/Timeline.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

Action showPicture(std::string_view picture) {
    return act::tween(0, [picture = std::string(picture)](Node& node, float) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
    });
}

}  // namespace

void runTimeline(Node& node, const LayoutElement& timeline, std::string_view layout) {
    std::vector<Action> steps;
    float time = 0;
    float rotation = node.rotation();
    for (const XmlElement& xml : timeline.children()) {
        const LayoutElement key(xml, layout, node.size());
        const float seconds = key.number("time").value_or(time) - time;
        time += seconds;

        std::vector<Action> changes = act::listOf(act::delay(seconds));
        if (const auto move = key.pair("move")) changes.push_back(act::moveTo(seconds, node.position() + *move));
        if (const auto scale = key.pair("scale")) changes.push_back(act::scaleTo(seconds, scale->x, scale->y));
        if (const auto opacity = key.number("opacity"))
            changes.push_back(act::fadeTo(seconds, static_cast<int>(*opacity)));
        if (const auto to = key.number("rotation")) {
            changes.push_back(act::tween(seconds, [from = std::exchange(rotation, *to), to](Node& turning, float t) {
                turning.setRotation(std::lerp(from, *to, t));
            }));
        }
        steps.push_back(act::spawn(std::move(changes)));
        if (const auto picture = key.text("picture")) steps.push_back(showPicture(*picture));
        key.reportUnread();
    }
    node.run(act::forever(act::sequence(std::move(steps))), kTimelineTag);
}

}  // namespace engine
