// One entry of a Menu: a node for each state, and what to do when it is activated.
#pragma once

#include <functional>

#include "engine/widgets/Control.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    /// As large as `normal`, which also stands in for a state without a node of its own.
    explicit MenuItem(Ref<Node> normal = nullptr, Callback callback = {}, Ref<Node> selected = nullptr,
                      Ref<Node> disabled = nullptr);

    static void SetUIEventCallBack(UiEventHook hook);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    /// Does nothing on a disabled item.
    void activate();
    /// An item is selected while a finger is on it.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setEnabled(bool enabled);
    bool isEnabled() const override { return m_enabled; }
    Node* normalFace() const { return m_normalFace; }
    /// A small item reaches beyond its box, as a small control does.
    Rect touchArea() const override { return reachableArea(*this); }
    Aim aimAt(Point world) const override { return isVisible() && m_enabled ? aimOf(*this, world) : Aim::Missed; }

    void setHandlerName(std::string_view name) { m_handlerName = name; }
    std::string_view handlerName() const override { return m_handlerName; }

private:
    void showFace();

    Ref<Node> m_normalFace;
    Ref<Node> m_selectedFace;
    Ref<Node> m_disabledFace;
    Callback m_callback;
    std::string m_handlerName;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace engine
