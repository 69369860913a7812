/*
 * Shows the id from the client state in a small panel that stays outside the stacking of popups,
 * and passes the same id to the Java activity when the player confirms.
 */
#include "account/dialogs/KzoCopy.h"

#include "common/device/JavaClasses.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

namespace {

constexpr int kOnTop = 1000;

}  // namespace

void KzoCopy::show(engine::Node* parent) {
    // Without a parent and without a running scene no panel is made.
    if (!parent) parent = engine::runningScene();
    if (parent) parent->addChild(engine::make<KzoCopy>(), kOnTop);
}

KzoCopy::KzoCopy() : Popup(Stacking::None) {
    loadLayout("kzoCopy");
}

void KzoCopy::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg", "");
    layout.member("text", m_text);
    layout.handler("onSure", [] {
        // The id comes from the client state again, not from the label, so the copy does not
        // depend on what is displayed.
        if (!Java::kActivity.call("copyVorn", clientState().getkzoID()))
            engine::log::warning("the activity has no copyVorn");
        MyToast::sendeToast("已复制到剪切板");
    });
}

void KzoCopy::entered() {
    Popup::entered();
    m_text->setText(clientState().getkzoID());
    const engine::Rect box = getBackGround()->worldBox();
    engine::log::info("x:{} y:{} wid:{} hei:{}", box.x, box.y, box.width, box.height);
}
