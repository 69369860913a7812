/*
 * Puts the second notice on the parent it is given, which for rankNotice is the first notice
 * itself, and wires one button to end the director and the other to remove this popup.
 */
#include "social/ranking/rankNotice2.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kNoticeZ = 500;

}  // namespace

rankNotice2* rankNotice2::show(engine::Node* parent) {
    const auto notice = engine::make<rankNotice2>();
    notice->open(parent, kNoticeZ);
    return notice.get();
}

rankNotice2::rankNotice2() {
    loadLayout("rankNotice2");
}

void rankNotice2::bind(LayoutBindings& layout) {
    layout.handler("Sure", [] { engine::Director::shared().end(); });
    // With the first notice as parent, that one stays on screen when this one goes.
    layout.handler("closeSelf", [this] { removeFromParent(); });
}

bool rankNotice2::touchBegan(const engine::Touch& touch) {
    engine::log::debug("rankNotice2::touchBegan");
    engine::log::debug("_temPoint X:{} y:{}", touch.location.x, touch.location.y);
    return true;
}
