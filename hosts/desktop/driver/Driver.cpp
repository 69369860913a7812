/*
 * Drives the game without a player, in game time that passes only in runFrame(). Each frame runs
 * the hooks, waits in real time for background work, then moves the clock and the director by one
 * fixed interval, so results do not depend on the speed of the machine. Touches go straight to the
 * input dispatcher between frames. Lookups search the nodes showing at that moment from the top
 * down, and the pointers they return should not be kept across a step.
 */
#include "desktop/driver/Driver.h"

#include "desktop/InputLine.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/host/Keyboard.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kDragMoves = 12;
constexpr std::chrono::milliseconds kWaitForOverdueWork{2};

// Rounds to whole frames: at an interval of 1/60, 0.5 seconds are 30 frames and 0 seconds still
// make one.
long framesIn(double seconds) {
    return std::max(1L, std::lround(seconds / Director::shared().frameInterval()));
}

/// A button reports the text of its own title label.
bool repeatsAncestor(const Node& node) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->shownText() == node.shownText()) return true;
    }
    return false;
}

}  // namespace

void Driver::step(double seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) runFrame();
}

// The condition is tested before each frame and once more after the last, so nothing runs if it
// already holds and a change in the last frame still counts.
bool Driver::stepUntil(const std::function<bool()>& condition, double gameSeconds) {
    for (long frames = framesIn(gameSeconds); frames > 0; --frames) {
        if (condition()) return true;
        runFrame();
    }
    return condition();
}

void Driver::runHooks() const {
    for (std::size_t i = 0; i < m_hooks.size(); ++i) m_hooks[i]();
}

void Driver::runFrame() {
    runHooks();
    // Work that outlasts the full patience makes later frames wait only 2 ms each. Once a wait
    // sees everything done, the full patience applies again.
    m_workIsOverdue = !BackgroundWork::waitForAll(m_workIsOverdue ? kWaitForOverdueWork : m_patience);
    Director& director = Director::shared();
    Clock::advance(director.frameInterval());
    director.update(director.frameInterval());
}

void Driver::tap(const Node* node) {
    // The caller may have held the pointer since the node was hidden, so visibility is checked
    // here too.
    if (!node || !node->isShowing()) throw Error("the node to tap is not visible");
    touch(node->worldBox().center());
}

void Driver::tapText(std::string_view text) {
    const Node* node = findText(text);
    if (!node) throw Error(fmt::format("no visible node shows {}", text));
    tap(node);
}

void Driver::touch(Point point) {
    InputDispatcher& input = Director::shared().input();
    input.touch(TouchPhase::Began, point);
    input.touch(TouchPhase::Ended, point);
}

void Driver::drag(Point from, Point to) {
    InputDispatcher& input = Director::shared().input();
    input.touch(TouchPhase::Began, from);
    for (int move = 1; move <= kDragMoves; ++move) {
        // Moves in 12 equal steps, the last of them on `to` itself: from x = 0 to 120 they fall on
        // 10, 20 and so on up to 120.
        input.touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / kDragMoves));
    }
    input.touch(TouchPhase::Ended, to);
}

void Driver::hold(std::string_view name, double seconds) {
    // The point is fixed before time passes, since the node may move or vanish during the step.
    // The release needs only the point.
    const Point point = get(name)->worldBox().center();
    InputDispatcher& input = Director::shared().input();
    input.touch(TouchPhase::Began, point);
    step(seconds);
    input.touch(TouchPhase::Ended, point);
}

void Driver::type(std::string_view text) {
    if (!Keyboard::shared().client()) throw Error("no field is being edited");
    // The field is asked before the typing, because the Enter that follows may end the editing. An
    // empty secret is not kept, as it would match any text searched for it.
    if (Keyboard::shared().client()->isSecret() && !text.empty()) m_typedSecrets.emplace_back(text);
    Keyboard::shared().typed(fmt::format("{}\n", text));
}

void Driver::back() {
    pressBack();
}

std::vector<Ref<Node>> Driver::tree() const {
    return InputDispatcher::showingNodes();
}

Node* Driver::topmost(const std::function<bool(const Node&)>& matches) const {
    const std::vector<Ref<Node>> nodes = tree();
    // Searches backwards, because what is drawn last lies on top. The references in `nodes` end
    // with this call, so the result lives only as long as others hold the node.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return matches(*node); });
    return found == nodes.rend() ? nullptr : found->get();
}

Node* Driver::find(std::string_view name) const {
    // An empty name would match any node that lacks a name or a handler.
    if (name.empty()) return nullptr;
    return topmost([&](const Node& node) { return node.name() == name || node.handlerName() == name; });
}

Node* Driver::findText(std::string_view text) const {
    // An exact match wins even from below: "Play" finds the node showing just that, though "Play
    // again" may lie above it.
    if (Node* exact = topmost([&](const Node& node) { return node.shownText() == text; })) return exact;
    return topmost([&](const Node& node) { return node.shownText().find(text) != std::string_view::npos; });
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Node* node : tree()) {
        // Leaves out a label that repeats any node above it in the tree, so a button's title is
        // listed once.
        if (!node->shownText().empty() && !repeatsAncestor(*node)) texts.emplace_back(node->shownText());
    }
    return texts;
}

bool Driver::hasPicture(std::string_view picture) const {
    return topmost([&](const Node& node) { return node.pictureName() == picture; }) != nullptr;
}

Image Driver::picture() const {
    // Drawing comes first, since steps do not draw and the surface may still hold an older frame.
    Director::shared().draw();
    Image image = Renderer::shared().readPixels();
    // A screen is opaque, whatever blending has left in the surface's alpha.
    for (Color& pixel : std::span(image.pixels(), image.width() * image.height())) pixel.a = 255;
    return image;
}

void Driver::shot(const std::string& path) const {
    if (!Files::write(std::filesystem::absolute(path), picture().encodePng())) throw Error("cannot write " + path);
}
