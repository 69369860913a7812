/*
 * Implements the tree that scenes are made of: ordered children, cached transforms, drawing,
 * actions and timers, and a stack of active layers shared by all nodes. Adding a child to a node
 * on stage makes it enter, and detaching makes it exit; both spread down the tree and resume or
 * pause each node's clocks. Drawing walks the same tree with the parent's transform and colour.
 * Entry and exit steps, actions and timers may change the tree while it is being walked, so the
 * walks use copies, indices and repeated checks of parent and stage.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kBeforeAllTimers = std::numeric_limits<int>::min();

void (*g_exitHook)(Node*) = nullptr;

/// Bottom first.
std::vector<Node*>& activeLayers() {
    static auto* s_aVecNodeArray = new std::vector<Node*>;
    return *s_aVecNodeArray;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

template <class Visit>
void forEachChild(const std::vector<Ref<Node>>& children, Visit visit) {
    // A child's entry or exit may change the list, so this walks a copy; each depth of the walk keeps its copy's
    // memory for the next one.
    static auto& copies = *new std::vector<std::vector<Ref<Node>>>;  // Nodes may leave the stage at exit.
    static std::size_t depth = 0;
    // A nested walk takes the next level, so it does not overwrite this one's copy. It may also
    // enlarge `copies` and move its elements, which is why the loop indexes afresh instead of
    // keeping a reference.
    const std::size_t level = depth++;
    if (copies.size() <= level) copies.resize(level + 1);
    copies[level].assign(children.begin(), children.end());
    for (std::size_t i = 0; i < copies[level].size(); ++i) visit(*copies[level][i]);
    // Cleared before the depth drops, so that a walk started by a node destroyed here takes a
    // level of its own.
    copies[level].clear();
    --depth;
}

}  // namespace

// Made on first use, so a node without actions or timers carries just a null pointer. Actions have
// a clock apart from the timers, so cancelling all timers does not cancel the one that steps the
// actions.
struct Node::Activity {
    struct Running {
        Action action;
        int tag;
        bool isOver = false;  // Only marked, since an action may be stopped from inside itself.

        void stop() {
            isOver = true;
            action->stop();
        }
    };

    std::vector<Running> actions;
    Timers actionClock;
    Timers timers;

    void setPaused(bool paused) {
        actionClock.setPaused(paused);
        timers.setPaused(paused);
    }
};

Node::Node() = default;

Node::~Node() {
    std::erase(activeLayers(), this);
    // A child held elsewhere outlives its parent and must not keep a pointer to it.
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
}

void Node::addChild(Ref<Node> child) {
    // isHaveChild() counts the node itself, so this also refuses adding a node to itself. A loop
    // would make the walks up and down the tree endless.
    if (!child || child->isHaveChild(this)) return log::error("a child must exist and must not hold its parent");
    child->detach();
    // Parent and place are set before entry, so the child's entry step finds itself in the tree.
    child->m_parent = this;
    insertChild(child);
    if (m_onStage) child->enterStage();
}

void Node::addChild(Ref<Node> child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(std::move(child));
}

void Node::addChild(Ref<Node> child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(std::move(child), zOrder);
}

void Node::insertChild(Ref<Node> child) {
    // Keeps the children sorted, as visit() needs, with a newcomer after its equals: order 0 put
    // into -1, 0, 0, 2 lands just before the 2.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(place, std::move(child));
}

// Unlike a move by addChild(), which only detaches, this ends the actions and timers of the whole
// subtree.
void Node::removeFromParent() {
    detach();
    stopEverything();
}

void Node::detach() {
    Node* const parent = m_parent;
    if (!parent) return;
    // Held before anything else, since the parent's reference may be the last and the callers go
    // on using the node.
    Director::shared().keepUntilFrameEnds(this);
    exitStage();
    if (m_parent != parent) return;  // Its exit step has already moved it.
    std::erase(parent->m_children, this);
    m_parent = nullptr;
}

void Node::stopEverything() {
    stopAllActions();
    if (m_activity) m_activity->timers.cancelAll();
    for (const Ref<Node>& child : m_children) child->stopEverything();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    // Walks a copy, and checks the parent again because removing one child may have moved or
    // removed another.
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this) child->removeFromParent();
    }
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) const {
    for (const Ref<Node>& child : m_children) {
        if (child->m_name == name) return child;
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

// Climbs from `node` towards the root, so a node holds itself, and null gives false.
bool Node::isHaveChild(const Node* node) const {
    while (node && node != this) node = node->m_parent;
    return node != nullptr;
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Keeps the node alive between leaving the list and returning to it. Even with its order
    // unchanged, it ends up above its siblings of the same order.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertChild(std::move(self));
}

void Node::setSize(Size size) {
    if (size == m_size) return;
    change(m_size, size);
    resized();
}

const Transform& Node::transformToParent() const {
    if (!m_transformIsStale) return m_transform;
    m_transformIsStale = false;

    Transform t{.a = m_scale.x, .d = m_scale.y};
    if (m_flipAngle != 0) t.a *= std::cos(radians(m_flipAngle));
    if (m_skew != Point{}) t = t * Transform{.b = std::tan(radians(m_skew.y)), .c = std::tan(radians(m_skew.x))};
    if (m_rotation != 0) {
        const float sine = std::sin(radians(m_rotation));
        const float cosine = std::cos(radians(m_rotation));
        t = Transform{cosine, -sine, sine, cosine} * t;
    }
    const Point pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // Chosen so that the pivot lands on the position, or on position plus pivot when placed by
    // corner. For a size of 100 by 50, a central anchor and a scale of 2, the pivot (50, 25)
    // scales to (100, 50). Placed by its corner at (0, 0), the origin is then (-50, -25), and the
    // node grows evenly about its centre.
    const Point origin = m_position + (m_placedByCorner ? pivot : Point{}) - t.apply(pivot);
    t.tx = origin.x;
    t.ty = origin.y;
    return m_transform = t;
}

Transform Node::transformToWorld() const {
    return m_parent ? m_parent->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShowing() const {
    return m_onStage && m_visible && (!m_parent || m_parent->isShowing());
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_visible) return;
    const DrawState own{parent.toWorld * transformToParent(),
                        parent.color == kWhite ? m_color : parent.color * m_color};
    if (m_children.empty()) return draw(renderer, own);

    DrawState inherited{own.toWorld, m_cascadeColor ? own.color : parent.color};
    // Opacity cascades apart from colour: with only opacity cascading, children get the parent's
    // red, green and blue but this node's combined alpha.
    inherited.color.a = m_cascadeOpacity ? own.color.a : parent.color.a;
    auto child = m_children.begin();
    // Children of negative order are drawn beneath the node itself, the others above it. This
    // relies on the list being sorted.
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) (*child)->visit(renderer, inherited);
    draw(renderer, own);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, inherited);
}

Node::Activity& Node::activity() {
    if (!m_activity) {
        m_activity = std::make_unique<Activity>();
        // A node may be given actions or timers before it enters; they wait until enterStage()
        // resumes them.
        m_activity->setPaused(!m_onStage);
    }
    return *m_activity;
}

Timers& Node::timers() {
    return activity().timers;
}

void Node::run(Action action, int tag) {
    // Finished actions stay listed until stepActions() sweeps them, so an empty list means that
    // the clock has no stepping timer yet.
    if (activity().actions.empty()) {
        m_activity->actionClock.everyFrame(
            "actions", [this](float seconds) { stepActions(seconds); }, kBeforeAllTimers);
    }
    action->start(*this);
    m_activity->actions.push_back({std::move(action), tag});
}

void Node::stepActions(float seconds) {
    const Ref<Node> alive = this;
    auto& actions = m_activity->actions;
    // The count is fixed first, so an action added during the loop waits for the next frame.
    // Adding may move the elements, hence the indexing. The loop ends early if an action takes the
    // node off the stage.
    for (std::size_t i = 0, count = actions.size(); i < count && m_onStage; ++i) {
        if (actions[i].isOver) continue;
        float time = seconds;
        if (actions[i].action->step(*this, time)) actions[i].isOver = true;
    }
    std::erase_if(actions, [](const Activity::Running& running) { return running.isOver; });
    // Cancelled by name, so that the clock keeps its timer for the next action.
    if (actions.empty()) m_activity->actionClock.cancel("actions");
}

void Node::stopAction(int tag) {
    if (!m_activity) return;
    for (Activity::Running& running : m_activity->actions) {
        if (running.tag == tag) running.stop();
    }
}

void Node::stopAllActions() {
    if (!m_activity) return;
    for (Activity::Running& running : m_activity->actions) running.stop();
}

bool Node::isRunning(int tag) const {
    return m_activity && std::ranges::any_of(m_activity->actions, [&](const auto& running) {
               return !running.isOver && running.tag == tag;
           });
}

bool Node::hasActions() const {
    return m_activity && !std::ranges::all_of(m_activity->actions, &Activity::Running::isOver);
}

void Node::enterStage() {
    if (m_onStage) return;
    m_onStage = true;
    if (m_activity) m_activity->setPaused(false);
    forEachChild(m_children, [this](Node& child) {
        // An earlier child's entry may have taken this node off the stage or moved this child
        // elsewhere.
        if (m_onStage && child.m_parent == this) child.enterStage();
    });
    // Comes after the children's entry, so a node's own step finds them on stage.
    if (m_onStage) entered();
}

void Node::exitStage() {
    if (!m_onStage) return;
    // Set first, so that a nested call during the exit returns at once and children added
    // meanwhile do not enter.
    m_onStage = false;
    if (m_activity) m_activity->setPaused(true);
    forEachChild(m_children, [this](Node& child) {
        if (child.m_parent == this) child.exitStage();
    });
    removeTouchActive();
    if (g_exitHook) g_exitHook(this);
    exited();
}

void Node::setNodeExitCallBack(void (*hook)(Node*)) {
    g_exitHook = hook;
}

void Node::SetTouchActive(bool keepVisible, bool hideOthers) {
    std::erase(activeLayers(), this);
    m_bKeepVisible = keepVisible;
    for (Node* layer : activeLayers()) {
        // Layers that hold this one stay visible, since hiding them would hide it as well.
        if (hideOthers && !layer->m_bKeepVisible && !layer->isHaveChild(this)) layer->setVisible(false);
    }
    activeLayers().push_back(this);
}

void Node::removeTouchActive() {
    // Does nothing further when the node was not an active layer or was the last one.
    if (std::erase(activeLayers(), this) == 0 || !getActiveNode()) return;
    // The layers that hold the new top were hidden with it, and it shows only when they do.
    const Node* top = getActiveNode();
    for (Node* layer : activeLayers()) {
        // This includes the top itself. If B hid A and then leaves, A becomes the top and shows
        // again, while other hidden layers stay hidden.
        if (layer->isHaveChild(top)) layer->setVisible(true);
    }
}

Node* Node::getActiveNode() {
    return activeLayers().empty() ? nullptr : activeLayers().back();
}

}  // namespace engine
