/*
 * Finds the nodes of a layout by name and connects callbacks to its handler names. Layout fills
 * the lists of members and senders while it builds; the owner then binds, and calls
 * reportUnboundHandlers last, since a handler counts as unbound until handler() has matched it.
 */
#include "engine/layout/LayoutBindings.h"

#include "engine/core/Log.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

Node* LayoutBindings::named(std::string_view name) const {
    // The last of a name wins, so that a layout can outbid the children of its styles.
    const auto found =
        std::find_if(m_members.rbegin(), m_members.rend(), [&](Node* node) { return node->name() == name; });
    return found == m_members.rend() ? nullptr : found->get();
}

void LayoutBindings::reportMissingMember(std::string_view name) const {
    // The name is looked up again to tell a node that failed the cast from one that does not
    // exist.
    log::error("layout {}: member {} is {}", m_layout, name, named(name) ? "of the wrong kind" : "missing");
}

bool LayoutBindings::hasHandler(std::string_view name) const {
    return std::ranges::any_of(m_senders, [&](const auto& entry) { return entry.first->handlerName() == name; });
}

void LayoutBindings::handler(std::string_view name, std::function<void()> callback) {
    handler(name, [callback = std::move(callback)](Node&) { callback(); });
}

void LayoutBindings::handler(std::string_view name, std::function<void(Node&)> callback) {
    if (!hasHandler(name)) log::error("layout {}: handler {} is missing", m_layout, name);
    // One name may belong to several senders, so the loop goes on after a match and each gets its
    // own copy of the callback.
    for (auto& [sender, isBound] : m_senders) {
        if (sender->handlerName() != name) continue;
        isBound = true;
        if (auto* control = dynamic_cast<Control*>(sender.get())) {
            // The listener holds a plain pointer, so it does not itself keep the control alive.
            control->on(control->mainEvent(), [control, callback] { callback(*control); });
        } else if (auto* item = dynamic_cast<MenuItem*>(sender.get())) {
            item->setCallback(callback);
        }
    }
}

void LayoutBindings::reportUnboundHandlers() const {
    for (const auto& [sender, isBound] : m_senders) {
        if (!isBound) log::error("layout {}: nothing is bound to handler {}", m_layout, sender->handlerName());
    }
}

}  // namespace engine
