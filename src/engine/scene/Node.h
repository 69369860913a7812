// The element of the scene graph: a box with a transform, children, actions and timers, which may take input.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Census.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;

inline constexpr int kNoTag = -1;

/// What a node is drawn with once all its ancestors have had their say.
struct DrawState {
    Transform toWorld;
    Color color;  ///< Its alpha is the opacity.
};

class Node : public Object {
public:
    Node();
    ~Node() override;

    // The tree. A removed node stays alive until the frame ends.

    /// A child that has another parent is taken from it and keeps its actions and timers.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int zOrder);
    void addChild(Ref<Node> child, int zOrder, int tag);
    /// Makes a child and adds it.
    template <std::derived_from<Node> T, class... Args>
    T* add(Args&&... args) {
        const Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Also ends the actions and timers of the node and its descendants.
    void removeFromParent();
    /// Leaves the parent; actions and timers wait until the node is on stage again.
    void detach();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return m_parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    Node* childByTag(int tag) const;
    /// The first descendant of that name.
    Node* find(std::string_view name) const;
    /// Whether `node` is this node or lies below it.
    bool isHaveChild(const Node* node) const;

    /// Children of negative order are drawn behind their parent; of equal order, the later one on top.
    void setZOrder(int zOrder);
    int zOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& name() const { return m_name; }

    // Geometry. A node's own space has its origin at the bottom-left corner of its box.

    void setPosition(Point position) { change(m_position, position); }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }
    Point position() const { return m_position; }
    /// The point that lies at the position and that the node turns and scales about, in shares of its size.
    void setAnchor(Point anchor) { change(m_anchor, anchor); }
    Point anchor() const { return m_anchor; }
    /// Makes the position that of the bottom-left corner, whatever the anchor.
    void setPlacedByCorner(bool byCorner) { change(m_placedByCorner, byCorner); }
    void setSize(Size size);
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(m_scale, Point{x, y}); }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    /// Degrees, clockwise.
    void setRotation(float degrees) { change(m_rotation, degrees); }
    float rotation() const { return m_rotation; }
    void setSkew(Point degrees) { change(m_skew, degrees); }
    Point skew() const { return m_skew; }
    /// Degrees about the vertical axis: at 90 the node is seen edge-on.
    void setFlipAngle(float degrees) { change(m_flipAngle, degrees); }
    float flipAngle() const { return m_flipAngle; }

    const Transform& transformToParent() const;
    Transform transformToWorld() const;
    Point toWorld(Point local) const { return transformToWorld().apply(local); }
    Point toLocal(Point world) const { return transformToWorld().inverse().apply(world); }
    /// The node's box in its parent's space.
    Rect box() const { return transformToParent().bounds(Rect::of({}, m_size)); }
    Rect worldBox() const { return transformToWorld().bounds(Rect::of({}, m_size)); }
    bool containsWorldPoint(Point world) const { return Rect::of({}, m_size).contains(toLocal(world)); }
    /// In the node's own space, where a touch counts as on it: its box, unless the node reaches beyond it.
    virtual Rect touchArea() const { return Rect::of({}, m_size); }
    /// For a node that a finger aims at, a button for one, whether a touch at `world` lies in its box or only in the
    /// reach beyond it: a touch in the box of one goes to it, not to a neighbour that merely reaches over it.
    enum class Aim { Missed, InBox, InReach };
    virtual Aim aimAt(Point /*world*/) const { return Aim::Missed; }

    // Looks.

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// On stage, and visible like all its ancestors.
    bool isShowing() const;
    /// Leaves the opacity as it is.
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }
    Color color() const { return {m_color.r, m_color.g, m_color.b}; }
    /// 0 to 255.
    void setOpacity(int opacity) { m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    int opacity() const { return m_color.a; }
    /// Whether children are tinted with this node. Off at first.
    void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }
    /// Whether children fade with this node. On at first.
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }

    /// Draws the node and its descendants.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    /// Whether descendants are seen and touched only inside this node's box.
    virtual bool clipsChildren() const { return false; }

    // Time. Actions and timers run only while the node is on stage.

    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunning(int tag) const;
    bool hasActions() const;
    Timers& timers();

    // The stage. The director calls these for scenes, a parent for its children.

    void enterStage();
    void exitStage();
    bool isOnStage() const { return m_onStage; }
    /// `hook` hears of every node that leaves the stage.
    static void setNodeExitCallBack(void (*hook)(Node*));

    // The stack of active layers. A node leaves it when it leaves the stage.

    /// Goes on top. With `hideOthers`, hides the stacked nodes that neither hold this one nor asked to stay visible.
    void SetTouchActive(bool keepVisible, bool hideOthers);
    /// Leaves the stack and shows the node that is then on top, with the stacked layers that hold it.
    void removeTouchActive();
    static Node* getActiveNode();

    // Input. Only nodes that are showing get any.

    void enableTouches(TouchOptions options = {}) { m_touchOptions = options; }
    void disableTouches() { m_touchOptions.reset(); }
    const std::optional<TouchOptions>& touchOptions() const { return m_touchOptions; }
    /// While a modal node shows, only its own layer and what is drawn above it get touches.
    void setModal(bool modal) { m_modal = modal; }
    bool isModal() const { return m_modal; }
    /// Of the nodes that take keys, the one drawn on top gets them.
    void setKeysEnabled(bool enabled) { m_keysEnabled = enabled; }
    bool areKeysEnabled() const { return m_keysEnabled; }

    /// Asked wherever the touch lies. Returning true claims it: only then do the other calls follow.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    virtual void touchesChanged(TouchPhase, std::span<const Touch>) {}
    virtual void backKeyPressed() {}
    virtual void menuKeyPressed() {}

    // What the driver reports of a node.

    virtual std::string_view handlerName() const { return {}; }
    virtual std::string_view shownText() const { return {}; }
    virtual std::string_view pictureName() const { return {}; }
    virtual bool isEnabled() const { return true; }

protected:
    /// Called after the children have entered.
    virtual void entered() {}
    /// Called after the children have left.
    virtual void exited() {}
    virtual void resized() {}
    /// Draws the node alone, between its children of negative order and the others.
    virtual void draw(Renderer&, const DrawState&) {}

private:
    struct Activity;

    template <class T>
    void change(T& member, T value) {
        member = value;
        m_transformIsStale = true;
    }
    void insertChild(Ref<Node> child);
    void stopEverything();
    Activity& activity();
    void stepActions(float seconds);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    mutable Transform m_transform;
    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Point m_skew;
    Size m_size;
    float m_rotation = 0;
    float m_flipAngle = 0;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Color m_color;
    mutable bool m_transformIsStale = false;
    bool m_placedByCorner = false;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = true;
    bool m_onStage = false;
    bool m_bKeepVisible = false;
    bool m_modal = false;
    bool m_keysEnabled = false;
    std::optional<TouchOptions> m_touchOptions;
    std::unique_ptr<Activity> m_activity;  // Most nodes never have an action or a timer.
    std::string m_name;
    [[no_unique_address]] Census<Node> m_census;
};

}  // namespace engine
