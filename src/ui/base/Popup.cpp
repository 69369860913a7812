#include "ui/base/Popup.h"

#include <limits>

#include "engine/scene/Director.h"
#include "ui/base/DialogMotion.h"

Popup::Popup(Stacking stacking) : m_stacking(stacking) {
    enableTouches();
    setKeysEnabled(true);
}

void Popup::bindFrame(LayoutBindings& layout, std::string_view background, std::string_view dim) {
    if (!background.empty()) layout.member(background, m_background);
    if (!dim.empty()) layout.member(dim, m_dim);
}

void Popup::open(engine::Node* parent, int zOrder) {
    if (!parent) parent = engine::runningScene();
    if (!parent) return;
    parent->addChild(this, zOrder);
    Utilities::showDialogTransformAnimation(this, m_dim);
}

void Popup::close() {
    if (std::exchange(m_closing, true)) return;
    if (!isOnStage()) return removeSelf();
    const auto shield = engine::make<engine::Node>();
    shield->setModal(true);
    addChild(shield, std::numeric_limits<int>::max());
    Utilities::dismissDialogTransformAnimation(
        this, [this] { removeSelf(); }, m_dim);
}

void Popup::entered() {
    Screen::entered();
    if (m_stacking != Stacking::None) SetTouchActive(m_stacking == Stacking::Panel, true);
}

bool Popup::touchBegan(const engine::Touch& touch) {
    const engine::Node* box = getBackGround();
    if (!box) return false;
    if (!m_closing && Utilities::onDialogPenetrateThrouth(box, touch)) onClickblack();
    return true;
}
