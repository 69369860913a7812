// The nodes of a layout that has just been read, for its owner to bind members and handlers to by name.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/Node.h"

namespace engine {

class LayoutBindings {
public:
    Node* root() const { return m_root; }

    /// A member that is missing or of another kind logs an error; `slot` then gets a blank node, never null,
    /// wherever the kind can make one.
    template <class T>
    void member(std::string_view name, Ref<T>& slot) {
        slot = optionalMember<T>(name);
        if (slot) return;
        reportMissingMember(name);
        if constexpr (std::is_default_constructible_v<T>) slot = make<T>();
    }

    /// Null when the layout has no such member.
    template <class T = Node>
    T* optionalMember(std::string_view name) const {
        return dynamic_cast<T*>(named(name));
    }

    /// Listens to the main event of every control and menu item with that handler name.
    void handler(std::string_view name, std::function<void()> callback);
    void handler(std::string_view name, std::function<void(Node& sender)> callback);
    bool hasHandler(std::string_view name) const;

    /// Logs the layout's handlers that nothing listens to.
    void reportUnboundHandlers() const;

private:
    friend class Layout;

    Node* named(std::string_view name) const;
    void reportMissingMember(std::string_view name) const;

    std::string m_layout;
    Ref<Node> m_root;
    std::vector<Ref<Node>> m_members;
    std::vector<std::pair<Ref<Node>, bool>> m_senders;  // With whether a handler is bound.
};

}  // namespace engine
