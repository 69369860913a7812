#include "support/Screens.h"

#include <gtest/gtest.h>

#include "desktop/driver/Driver.h"
#include "engine/scene/Director.h"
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

}  // namespace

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
