/*
 * Shows a brief message on the running scene: it fades in, stays and fades out over 2.5 seconds in
 * all, then removes itself. Without a scene or a text nothing happens.
 */
#include "ui/dialogs/MyToast.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kToastTag = -282976034;
constexpr int kToastZOrder = 1000;

}  // namespace

void MyToast::sendeToast(std::string_view text) {
    Scene* scene = runningScene();
    if (!scene || text.empty()) return;
    // The fixed tag finds a toast still on this scene, so two never overlap.
    scene->removeChildByTag(kToastTag);
    scene->addChild(make<MyToast>(text), kToastZOrder, kToastTag);
}

MyToast::MyToast(std::string_view text)
    : TalkFrame({windowSize().width / 2, 0}, text, Direction::Centered, {"toast_bg.png", 30, {56, 24}}) {
    setName("toast");
}

void MyToast::setAction() {
    setPosition(windowSize().center());
    setOpacity(0);
    run(act::sequence(act::fadeIn(0.5f), act::delay(1.5f), act::fadeOut(0.5f), act::removeSelf()));
}
