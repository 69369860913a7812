/*
 * A finger goes through begin() when it lands and through proceed() in its later phases; between
 * the two, m_tracked remembers which nodes claimed it. begin() asks the listeners in order of
 * priority, and proceed() delivers only to those that said yes. Touches that nobody swallowed then
 * go to the listeners with inSets, all in one call per node. Handlers may change the scene or take
 * a touch over, so the loops hold Refs and look entries up again by id.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Lists the children with a negative zOrder, then the node, then the other children, so children
// at -1, 0 and 2 give -1, node, 0, 2. This relies on children() being sorted by zOrder. A hidden
// node leaves out its whole subtree.
void collectShowing(Node* node, std::vector<Ref<Node>>& nodes) {
    if (!node || !node->isVisible()) return;
    auto child = node->children().begin();
    for (; child != node->children().end() && (*child)->zOrder() < 0; ++child) collectShowing(*child, nodes);
    nodes.emplace_back(node);
    for (; child != node->children().end(); ++child) collectShowing(*child, nodes);
}

// Gives the nearest Layer, which may be `node` itself, or the root when there is none.
const Node* layerOf(const Node* node) {
    while (node->parent() && !dynamic_cast<const Layer*>(node)) node = node->parent();
    return node;
}

bool isClippedAway(const Node* node, Point location) {
    // Starts at the parent, since a node's own clipping only concerns its children.
    for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren() && !ancestor->containsWorldPoint(location)) return true;
    }
    return false;
}

/// The nodes that take touches, in the order in which they are asked.
std::vector<Ref<Node>> touchListeners() {
    std::vector<Ref<Node>> nodes = InputDispatcher::showingNodes();
    std::ranges::reverse(nodes);

    std::vector<Ref<Node>> listeners;
    const Node* modal = nullptr;
    for (const Ref<Node>& node : nodes) {
        // The list runs from the top down, so whatever is drawn above the modal node has already
        // passed. Below it, only nodes that contain the modal node and lie within its layer are
        // still asked.
        const bool reachable = !modal || (node->isHaveChild(modal) && layerOf(modal)->isHaveChild(node));
        if (reachable && node->touchOptions()) listeners.push_back(node);
        // Set after the check, so the modal node itself stays reachable. Only the topmost modal
        // node counts.
        if (!modal && node->isModal()) modal = node;
    }
    // A stable sort keeps the top-down order among equal priorities.
    std::ranges::stable_sort(listeners, {}, [](const Ref<Node>& node) { return node->touchOptions()->priority; });
    return listeners;
}

/// The boxes on screen of the targets that a finger aims at, such as buttons, that hold `location` and are not covered
/// there by a node that swallows touches.
template <class Asked>
std::vector<Rect> boxesHolding(const std::vector<Ref<Node>>& listeners, Point location, const Asked& isAsked) {
    std::vector<Rect> boxes;
    for (const Ref<Node>& node : listeners) {
        if (!isAsked(*node)) continue;
        const Node::Aim aim = node->aimAt(location);
        if (aim == Node::Aim::InBox) boxes.push_back(node->worldBox());
        // This node covers the listeners after it at this point, so their boxes no longer count;
        // those found so far stay.
        if (aim == Node::Aim::Missed && node->touchOptions()->swallows && node->containsWorldPoint(location)) break;
    }
    return boxes;
}

/// Whether `node` reaches beyond its box to `location` over a neighbour whose box holds it: the touch is the
/// neighbour's. A target drawn upon another, a small button on a row that is a button too, keeps its reach.
bool reachesOverANeighbour(const Node& node, Point location, const std::vector<Rect>& boxes) {
    if (boxes.empty() || node.aimAt(location) != Node::Aim::InReach) return false;
    const Point centre = node.worldBox().center();
    // Say the node spans x 0 to 10, and a touch at 13 is within its reach. A box from 12 to 30
    // holds the touch but not the centre at 5, so the node yields. A box from 0 to 30 holds both,
    // so the node keeps the touch.
    return std::ranges::any_of(boxes, [&](const Rect& box) { return !box.contains(centre); });
}

void deliver(Node& node, TouchPhase phase, const Touch& touch) {
    switch (phase) {
        // begin() calls touchBegan() itself, because it needs the answer.
        case TouchPhase::Began: break;
        case TouchPhase::Moved: return node.touchMoved(touch);
        case TouchPhase::Ended: return node.touchEnded(touch);
        case TouchPhase::Cancelled: return node.touchCancelled(touch);
    }
}

Ref<Node> keyListener() {
    const std::vector<Ref<Node>> nodes = InputDispatcher::showingNodes();
    // Searching from the back finds the topmost node with keys enabled; no other node gets the
    // key.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [](Node* node) { return node->areKeysEnabled(); });
    return found == nodes.rend() ? nullptr : *found;
}

}  // namespace

std::vector<Ref<Node>> InputDispatcher::showingNodes() {
    std::vector<Ref<Node>> nodes;
    collectShowing(Director::shared().runningScene(), nodes);
    // Coming second places the floating node above the whole scene.
    collectShowing(Director::shared().floatingNode(), nodes);
    return nodes;
}

void InputDispatcher::touch(TouchPhase phase, Point location, int id) {
    const Finger finger{id, location};
    touches(phase, {&finger, 1});
}

void InputDispatcher::touches(TouchPhase phase, std::span<const Finger> fingers) {
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        // proceed() relies on an entry, so later phases of an unknown finger are dropped here.
        if (phase != TouchPhase::Began && !tracked(finger.id)) continue;
        const Tracked result = phase == TouchPhase::Began ? begin(finger) : proceed(phase, finger);
        if (!result.swallowed) unswallowed.push_back(result.touch);
    }
    if (unswallowed.empty()) return;
    for (const Ref<Node>& node : touchListeners()) {
        // Checked again because the handler of an earlier node may have taken this one off the
        // stage or changed its options.
        if (node->isOnStage() && node->touchOptions() && node->touchOptions()->inSets) {
            node->touchesChanged(phase, unswallowed);
        }
    }
}

InputDispatcher::Tracked* InputDispatcher::tracked(int id) {
    const auto found = std::ranges::find_if(m_tracked, [&](const Tracked& entry) { return entry.touch.id == id; });
    return found == m_tracked.end() ? nullptr : &*found;
}

InputDispatcher::Tracked InputDispatcher::begin(const Finger& finger) {
    if (tracked(finger.id)) proceed(TouchPhase::Cancelled, finger);  // The host lost the end of the last touch.

    // All three points start out equal, so delta() and distanceFromStart() begin at zero.
    Tracked entry{{finger.id, finger.location, finger.location, finger.location}};
    const std::vector<Ref<Node>> listeners = touchListeners();
    const auto isAsked = [&](const Node& node) {
        const std::optional<TouchOptions>& options = node.touchOptions();
        return options && !options->inSets && node.isShowing() && !isClippedAway(&node, finger.location);
    };
    const std::vector<Rect> boxes = boxesHolding(listeners, finger.location, isAsked);
    Ref<Node> swallower;
    for (const Ref<Node>& node : listeners) {
        // Copied because touchBegan() may change the node's options, and `swallows` is read after
        // it.
        const std::optional<TouchOptions> options = node->touchOptions();
        if (!isAsked(*node)) continue;
        // Once the touch is swallowed, only a watching node that contains the swallower can still
        // claim it, as a scroll view does around a button.
        if (swallower && !(options->watchesChildren && node->isHaveChild(swallower))) continue;
        if (reachesOverANeighbour(*node, finger.location, boxes)) continue;
        if (!node->touchBegan(entry.touch)) continue;
        entry.claimants.emplace_back(node);
        if (options->swallows && !swallower) swallower = node;
    }
    entry.swallowed = swallower != nullptr;
    // Stored only after everyone was asked, so a takeOver() from within touchBegan() finds no
    // entry and does nothing.
    m_tracked.push_back(entry);
    return entry;
}

InputDispatcher::Tracked InputDispatcher::proceed(TouchPhase phase, const Finger& finger) {
    Touch& touch = tracked(finger.id)->touch;
    // Moves from 10 to 14 and then 17 leave previous at 14, so delta() is 3.
    touch.previous = std::exchange(touch.location, finger.location);
    // The copy keeps the touch and the number of claimants steady while handlers run, and outlives
    // the erasing below.
    const Tracked entry = *tracked(finger.id);

    for (std::size_t i = 0; i < entry.claimants.size(); ++i) {
        // Read afresh each time, since a claimant may take the touch over.
        const Ref<Node> node = tracked(finger.id)->claimants[i].get();
        if (!node) continue;
        const bool hasLeft = !node->isOnStage();
        // The node gets one Cancelled and then nothing more. The slot is emptied, not erased, so
        // that the indexes still match.
        if (hasLeft) tracked(finger.id)->claimants[i] = nullptr;
        deliver(*node, hasLeft ? TouchPhase::Cancelled : phase, entry.touch);
    }
    if (phase != TouchPhase::Moved) {
        std::erase_if(m_tracked, [&](const Tracked& other) { return other.touch.id == finger.id; });
    }
    return entry;
}

void InputDispatcher::takeOver(const Touch& touch, const Node* owner) {
    Tracked* entry = tracked(touch.id);
    if (!entry) return;
    for (Weak<Node>& claimant : entry->claimants) {
        const Ref<Node> node = claimant.get();
        if (!node || node == owner) continue;
        // Emptied before the call, so that a proceed() still in its loop skips this node.
        claimant = nullptr;
        node->touchCancelled(touch);
    }
}

void InputDispatcher::backKey() {
    if (const Ref<Node> node = keyListener()) node->backKeyPressed();
}

void InputDispatcher::menuKey() {
    if (const Ref<Node> node = keyListener()) node->menuKeyPressed();
}

}  // namespace engine
