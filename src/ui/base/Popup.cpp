#include "ui/base/Popup.h"

#include <limits>

#include "common/SceneManager.h"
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

namespace {

/// Whether a popup given no place stays with the scene that leaves in this frame, as a table's popups do; a server's
/// message handled in that frame opens what it would open in any other.
///
/// | Leaving    | Coming    | Given no place, the popup                                                        |
/// |------------|-----------|----------------------------------------------------------------------------------|
/// | the table  | any       | leaves with the table: what only a table shows is not carried into another place |
/// | any        | the login | leaves with the scene: the session that it belongs to has ended                  |
/// | other      | other     | opens over the scene that comes: the menu, a hall, the loading scene or the table |
bool staysWithTheLeavingScene() {
    const SceneManager& scenes = *SceneManager::sharedSceneManager();
    return scenes.m_ePreScene == SceneType::Table || scenes.m_eCurScene == SceneType::Login;
}

}  // namespace

engine::Node* Popup::placeOf(engine::Node* parent) {
    engine::Scene* running = engine::runningScene();
    if (parent && parent != running) return parent;
    engine::Scene* coming = engine::Director::shared().upcomingScene();
    return coming == running || staysWithTheLeavingScene() ? running : coming;
}

void Popup::open(engine::Node* parent, int zOrder) {
    parent = placeOf(parent);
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
