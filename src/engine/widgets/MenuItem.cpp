/*
 * Keeps up to three nodes as children and shows the one that fits the item's state. Changes of
 * state go through showFace(), and activate() runs the callback, then the hook that all items
 * share.
 */
#include "engine/widgets/MenuItem.h"

namespace engine {
namespace {

UiEventHook g_hook = nullptr;

}  // namespace

MenuItem::MenuItem(Ref<Node> normal, Callback callback, Ref<Node> selected, Ref<Node> disabled)
    : m_normalFace(normal), m_selectedFace(selected), m_disabledFace(disabled), m_callback(std::move(callback)) {
    setAnchor({0.5f, 0.5f});
    if (normal) setSize(normal->size());
    for (const Ref<Node>& face : {normal, selected, disabled}) {
        // A state may have no node; showFace() then falls back to the normal one.
        if (!face) continue;
        face->setAnchor({});
        addChild(face);
    }
    showFace();
}

void MenuItem::SetUIEventCallBack(UiEventHook hook) {
    g_hook = hook;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may remove this item, yet the hook below is still given its address.
    const Ref<Node> alive = this;
    // Runs a copy, since the callback may replace itself through setCallback().
    Callback{m_callback}(*this);
    if (g_hook) g_hook(this, ControlEvent::MenuItemActivated);
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    showFace();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showFace();
}

void MenuItem::showFace() {
    // Disabled comes before selected, so a disabled item never shows its selected node.
    Node* shown = !m_enabled ? m_disabledFace.get() : m_selected ? m_selectedFace.get() : nullptr;
    if (!shown) shown = m_normalFace;
    for (Node* face : {m_normalFace.get(), m_selectedFace.get(), m_disabledFace.get()}) {
        if (face) face->setVisible(face == shown);
    }
}

}  // namespace engine
