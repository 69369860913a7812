// The actions that change one property of a node.

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/Progress.h"

namespace engine::act {
namespace {

// Frame times do not add up exactly; without this a one-second action would often take a frame more.
constexpr float kTolerance = 1e-4f;

/// `read` takes a value from the node at the start; `show` gets it back with the share of the time.
template <class Read, class Show>
class Tween : public ActionStep {
public:
    // A negative length counts as 0, and such an action ends on its first step.
    Tween(float seconds, Read read, Show show)
        : m_duration(std::max(0.f, seconds)), m_read(std::move(read)), m_show(std::move(show)) {}

    // The start value is read again at each start, so a repeated moveBy() goes on from where the
    // last round ended.
    void start(Node& node) override {
        m_elapsed = 0;
        m_from = std::invoke(m_read, node);
    }

    bool step(Node& node, float& seconds) override {
        m_elapsed += seconds;
        const bool ended = m_elapsed + kTolerance >= m_duration;
        // Time beyond the end goes back to the caller: 0.9 s plus a frame of 0.25 s in a 1 s
        // action leaves 0.15 s. While the action runs, nothing is left.
        seconds = std::max(0.f, m_elapsed - m_duration);
        // The last call gets exactly 1. This also avoids dividing by a length of 0, as such an
        // action has ended by now.
        seek(node, ended ? 1 : m_elapsed / m_duration);
        return ended;
    }

    bool seek(Node& node, float share) override {
        m_show(node, m_from, share);
        return true;
    }

    float duration() const override { return m_duration; }

private:
    float m_duration;
    float m_elapsed = 0;
    Read m_read;
    Show m_show;
    // Held as a value of its own even if `read` returns a reference, since the node's property
    // changes while the action runs.
    std::decay_t<std::invoke_result_t<Read, Node&>> m_from{};
};

template <class Read, class Show>
Action tweenFrom(float seconds, Read read, Show show) {
    return std::make_unique<Tween<Read, Show>>(seconds, std::move(read), std::move(show));
}

Point mix(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// An overshooting ease passes shares outside 0 to 1: from 0 to 255 at 1.1 would be 281. The limits
// also keep a colour channel from spilling into its neighbour in tintTo().
int mix(int from, int to, float share) {
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * share)), 0, 255);
}

Point scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float)> show) {
    // Tween must read something at the start; the tag serves for that and its value is ignored.
    return tweenFrom(seconds, &Node::tag, [show = std::move(show)](Node& node, int, float t) { show(node, t); });
}

Action moveTo(float seconds, Point position) {
    return tweenFrom(seconds, &Node::position,
                     [=](Node& node, Point from, float t) { node.setPosition(mix(from, position, t)); });
}

Action moveBy(float seconds, Point offset) {
    // The position is set from the start point each frame, not added to the current one. Two moves
    // on one node at once therefore overwrite each other and do not add up.
    return tweenFrom(seconds, &Node::position,
                     [=](Node& node, Point from, float t) { node.setPosition(from + offset * t); });
}

Action curveTo(float seconds, Point firstControl, Point secondControl, Point position) {
    return tweenFrom(seconds, &Node::position, [=](Node& node, Point from, float t) {
        // De Casteljau's scheme: the four points are mixed to three, then to two, then to one.
        // This middle point is needed twice.
        const Point middle = mix(firstControl, secondControl, t);
        node.setPosition(
            mix(mix(mix(from, firstControl, t), middle, t), mix(middle, mix(secondControl, position, t), t), t));
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return tweenFrom(seconds, scaleOf, [=](Node& node, Point from, float t) { setScale(node, mix(from, {x, y}, t)); });
}

Action scaleBy(float seconds, float factor) {
    return tweenFrom(seconds, scaleOf,
                     [=](Node& node, Point from, float t) { setScale(node, mix(from, from * factor, t)); });
}

Action rotateTo(float seconds, float degrees) {
    return tweenFrom(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn
        // runs from -10, which looks the same as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.f) * (1 - t));
    });
}

Action rotateBy(float seconds, float degrees) {
    // Whole turns are dropped at each start, so the angle does not grow without limit and lose
    // precision under spin().
    return tweenFrom(seconds, &Node::rotation,
                     [=](Node& node, float from, float t) { node.setRotation(std::fmod(from, 360.f) + degrees * t); });
}

Action spin(float degreesPerSecond) {
    // Each round lasts one second and starts from the angle reached, so the turning shows no seam.
    return forever(rotateBy(1, degreesPerSecond));
}

Action flip(float seconds, float fromDegrees, float toDegrees) {
    return tween(seconds, [=](Node& node, float t) { node.setFlipAngle(std::lerp(fromDegrees, toDegrees, t)); });
}

Action fadeTo(float seconds, int opacity) {
    return tweenFrom(seconds, &Node::opacity,
                     [=](Node& node, int from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

Action fadeIn(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(mix(0, 255, t)); });
}

Action fadeOut(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(mix(255, 0, t)); });
}

Action tintTo(float seconds, Color color) {
    return tweenFrom(seconds, &Node::color, [=](Node& node, Color from, float t) {
        // The channels are mixed one by one and packed again as 0xRRGGBB.
        node.setColor(
            Color::rgb(mix(from.r, color.r, t) << 16 | mix(from.g, color.g, t) << 8 | mix(from.b, color.b, t)));
    });
}

Action blink(float seconds, int times) {
    return tweenFrom(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden in its first half and visible in its second. At the end the node
        // gets back the visibility it had at the start, so a hidden node stays hidden.
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.f) >= 0.5f);
    });
}

Action animate(std::vector<std::string> pictures, float secondsPerFrame) {
    const int count = static_cast<int>(pictures.size());
    return tween(count * secondsPerFrame, [count, pictures = std::move(pictures)](Node& node, float t) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) return log::error("only a sprite can be animated");
        if (count == 0) return;
        // With 3 pictures, t = 0.5 gives index 1, while t = 1 gives 3 and is held at 2. An ease
        // that dips below 0 stays on the first.
        const std::string& picture = pictures[std::clamp(static_cast<int>(t * count), 0, count - 1)];
        // Frames usually outnumber pictures, so the sprite is touched only when the name changes.
        if (sprite->pictureName() != picture) sprite->setPicture(picture);
    });
}

Action progressTo(float seconds, float percent) {
    const auto percentOf = [](Node& node) {
        const auto* progress = dynamic_cast<Progress*>(&node);
        // Another kind of node is reported once per start; the frames after that leave it
        // unchanged.
        if (!progress) log::error("only a progress node has a percentage");
        return progress ? progress->percent() : 0;
    };
    return tweenFrom(seconds, percentOf, [=](Node& node, float from, float t) {
        if (auto* progress = dynamic_cast<Progress*>(&node)) progress->setPercent(std::lerp(from, percent, t));
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    // With no length, the callback runs in the first step, not in start(), and the whole frame
    // time passes on to the next member.
    return tween(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action show() {
    return tween(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return tween(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    // Also without length, so in a sequence the node is removed only once the members before it
    // have ended.
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
