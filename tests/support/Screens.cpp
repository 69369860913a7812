#include "support/Screens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/driver/Driver.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The box of a label or a button is a little larger than what it draws.
constexpr float kTolerance = 4;

bool isTextOrButton(const Node& node) {
    const bool isControl = node.touchOptions() && !node.pictureName().empty();
    return isControl || !node.shownText().empty() || !node.handlerName().empty();
}

bool isClippedOrTransparent(const Node* node) {
    return node && (node->clipsChildren() || node->opacity() == 0 || isClippedOrTransparent(node->parent()));
}

bool isTransparent(const Node* node) {
    return node && (node->opacity() == 0 || isTransparent(node->parent()));
}

/// The part of the screen in which a node can be seen: its clipping ancestors' boxes.
Rect visibleArea(const Node& node, Rect screen) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren()) screen = screen.intersection(ancestor->worldBox());
    }
    return screen;
}

bool isControl(const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node)) return dynamic_cast<const Menu*>(node.parent()) != nullptr;
    return node.touchOptions() && !dynamic_cast<const Menu*>(&node);
}

/// Whether an ancestor is a bar across the screen at its top or its bottom, which holds what it has to that edge.
bool isInEdgeBar(const Node& node, const Rect& screen, float rounding) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        const Rect bar = ancestor->worldBox();
        const bool atEdge = bar.y <= screen.y + rounding || bar.top() >= screen.top() - rounding;
        if (bar.width >= screen.width - rounding && bar.height < screen.height / 3 && atEdge) return true;
    }
    return false;
}

/// Whether the node reaches past the screen's side inside something wider than the screen: a page of a strip that
/// scrolls sideways, which comes in from beyond the edge.
bool isPageComingIn(const Node& node, const Rect& screen, float rounding) {
    const Rect box = node.worldBox();
    if (box.x >= screen.x - rounding && box.right() <= screen.right() + rounding) return false;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->worldBox().width > screen.width + rounding) return true;
    }
    return false;
}

/// Whether the node is a control in the row of controls along the screen's top or bottom, which the look holds to the
/// corners rather than to the margin.
bool isInCornerRow(const Node& node, const Rect& screen) {
    constexpr float kRow = kLeastTouchTarget + kLeastEdgeMargin;
    const Rect box = node.worldBox();
    // A layer that takes the touches of the whole screen is no control of a row.
    if (!isControl(node) || box.height >= screen.height / 2) return false;
    return box.y < screen.y + kRow || box.top() > screen.top() - kRow;
}

std::string describe(const Node& node, const Rect& box) {
    return fmt::format("{} \"{}\" at {:.0f} {:.0f}, {:.0f} x {:.0f}",
                       node.name().empty() ? node.handlerName() : node.name(), node.shownText(), box.x, box.y,
                       box.width, box.height);
}

}  // namespace

std::vector<std::string> lookOffences(Margins margins) {
    // Less than a unit is the rounding of a layout's positions.
    constexpr float kRounding = 0.5f;
    const Rect screen = Rect::of({}, windowSize());
    const auto nodes = Driver().tree();
    // What lies on a control of a corner row, as its text does, is part of it.
    std::vector<Rect> cornerRow;
    for (const Node* node : nodes) {
        if (isInCornerRow(*node, screen)) cornerRow.push_back(node->worldBox());
    }
    const auto isHeldToCorner = [&](const Node& node) {
        const Point centre = node.worldBox().center();
        return std::ranges::any_of(cornerRow, [&](const Rect& control) { return control.contains(centre); });
    };
    std::vector<std::string> found;
    for (const Node* node : nodes) {
        const bool control = isControl(*node);
        if ((!control && node->shownText().empty()) || isTransparent(node)) continue;
        const Rect box = node->worldBox();
        const Rect seen = visibleArea(*node, screen);
        if (box.width <= 0 || box.height <= 0 || !seen.overlaps(box)) continue;
        const Rect reach = node->transformToWorld().bounds(node->touchArea());
        if (control && std::min(reach.width, reach.height) < kLeastTouchTarget - kRounding) {
            found.push_back("touch area " + describe(*node, reach));
        }
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            // A text that shrinks to fit its place, or is scaled down with its parent, is measured as drawn.
            const Transform toWorld = node->transformToWorld();
            const float scale = toWorld.c == 0 ? std::abs(toWorld.d) : std::hypot(toWorld.c, toWorld.d);
            const float type = label->layout().fontSize() * scale;
            if (type < kLeastType - kRounding)
                found.push_back(fmt::format("type {:.1f} {}", type, describe(*node, box)));
        }
        if (margins == Margins::HeldToCorners && isHeldToCorner(*node)) continue;
        // What a clipping list cuts off at its side lies as near the edge as the list, which is measured itself.
        const Rect drawn = box.intersection(seen);
        const bool acrossWidth = drawn.width >= screen.width - kRounding;
        const bool acrossHeight = drawn.height >= screen.height - kRounding;
        const float margin = kLeastEdgeMargin - kRounding;
        const bool nearSide = !acrossWidth && !isPageComingIn(*node, screen, kRounding) &&
                              (drawn.x < margin || drawn.right() > screen.width - margin);
        const bool nearEnd = !acrossHeight && !isInEdgeBar(*node, screen, kRounding) &&
                             (drawn.y < margin || drawn.top() > screen.height - margin);
        if (nearSide || nearEnd) found.push_back("edge " + describe(*node, drawn));
    }
    return found;
}

std::vector<std::string> nodesOffScreen() {
    const Rect screen{-kTolerance, -kTolerance, windowSize().width + 2 * kTolerance,
                      windowSize().height + 2 * kTolerance};
    std::vector<std::string> found;
    for (const Node* node : Driver().tree()) {
        if (!isTextOrButton(*node) || isClippedOrTransparent(node)) continue;
        const Rect box = node->worldBox();
        if (screen.contains(box.origin()) && screen.contains({box.right(), box.top()})) continue;
        found.push_back(fmt::format("{} \"{}\" at {:.0f} {:.0f}, {:.0f} x {:.0f}",
                                    node->name().empty() ? node->handlerName() : node->name(), node->shownText(), box.x,
                                    box.y, box.width, box.height));
    }
    return found;
}

void saveScreen(std::string_view name) {
    Driver().shot(fmt::format("{}/screens/{}.png", TestWorld::buildFolder(), name));
    for (const std::string& node : nodesOffScreen()) ADD_FAILURE() << name << ": off the screen: " << node;
}
