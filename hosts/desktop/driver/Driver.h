// Plays the game from a script or a test: moves its time, touches it as a finger would and tells what it shows.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

/// Only step() and stepUntil() move game time: what a tap sets going shows after the next step.
/// Points are in design units, y up. "Visible" nodes are those on stage and not hidden, even if covered or clipped.
class Driver {
public:
    /// A command that cannot be carried out. In a test it is a failure that says why.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Time.

    /// Runs that many seconds of frames, at least one, without drawing.
    void step(double seconds = 0);
    /// Runs frames until `condition` holds; false when it still does not after `gameSeconds`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, double gameSeconds = 10);
    /// `hook` runs before every frame, for example to let servers in this process catch up.
    void beforeEachFrame(std::function<void()> hook) { m_hooks.push_back(std::move(hook)); }
    void runHooks() const;
    /// The real time for which a frame waits for background work. Work that outlasts it holds up one frame only.
    void setPatience(std::chrono::milliseconds patience) { m_patience = patience; }

    // Input.

    /// Touches the centre of the topmost visible node with that member or handler name.
    void tap(std::string_view name) { tap(get(name)); }
    void tap(const engine::Node* node);
    /// The same for the topmost node that shows exactly `text`, else for the topmost that shows it among more.
    void tapText(std::string_view text);
    void touch(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    /// Presses the centre of the topmost visible node of that name, runs `seconds` of frames and lets go there.
    void hold(std::string_view name, double seconds);
    /// Types into the field that is being edited, then presses Enter.
    void type(std::string_view text);
    /// What was typed into fields that hide their text, such as passwords; no log may show it.
    const std::vector<std::string>& typedSecrets() const { return m_typedSecrets; }
    /// Closes the keyboard when it is open; otherwise the game gets the back key.
    void back();

    // Looking.

    /// The visible nodes in drawing order.
    std::vector<engine::Ref<engine::Node>> tree() const;
    /// The topmost visible node with that member or handler name, or null.
    engine::Node* find(std::string_view name) const;
    /// The same, but an Error when there is none or it is no T.
    template <class T = engine::Node>
    T* get(std::string_view name) const {
        if (T* node = dynamic_cast<T*>(find(name))) return node;
        throw Error((find(name) ? "a node of another kind is named " : "no visible node is named ") +
                    std::string(name));
    }
    /// The topmost visible node of a class, or null.
    template <class T>
    T* findKind() const {
        return static_cast<T*>(topmost([](const engine::Node& node) { return dynamic_cast<const T*>(&node); }));
    }
    /// What the node of that name shows.
    std::string text(std::string_view name) const { return std::string(get(name)->shownText()); }
    /// The visible texts in drawing order.
    std::vector<std::string> texts() const;
    /// Whether a visible text contains `text`.
    bool hasText(std::string_view text) const { return findText(text) != nullptr; }
    bool hasPicture(std::string_view picture) const;

    /// Draws the frame and returns its pixels.
    engine::Image picture() const;
    /// Writes the same as a PNG.
    void shot(const std::string& path) const;

private:
    void runFrame();
    engine::Node* topmost(const std::function<bool(const engine::Node&)>& matches) const;
    engine::Node* findText(std::string_view text) const;

    std::vector<std::function<void()>> m_hooks;
    std::vector<std::string> m_typedSecrets;
    std::chrono::milliseconds m_patience{10'000};
    bool m_workIsOverdue = false;
};
