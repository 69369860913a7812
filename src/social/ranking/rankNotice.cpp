/*
 * Puts the notice on a parent and wires its two layout buttons, writing the `tip` flag to the
 * key-value store only on `Sure`.
 */
#include "social/ranking/rankNotice.h"

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "social/ranking/rankNotice2.h"

namespace {

constexpr int kNoticeZ = 500;

}  // namespace

rankNotice* rankNotice::show(engine::Node* parent) {
    const auto notice = engine::make<rankNotice>();
    notice->open(parent, kNoticeZ);
    return notice.get();
}

rankNotice::rankNotice() {
    loadLayout("rankNotice");
}

void rankNotice::bind(LayoutBindings& layout) {
    layout.handler("Sure", [this] {
        // Removal may release the notice, so the line after it touches the shared store and no
        // member.
        removeFromParent();
        engine::KeyValueStore::shared().setBoolean("tip", true);
    });
    layout.handler("Cancel", [this] { rankNotice2::show(this); });
}

bool rankNotice::touchBegan(const engine::Touch& touch) {
    engine::log::debug("rankNotice::touchBegan");
    engine::log::debug("_temPoint X:{} y:{}", touch.location.x, touch.location.y);
    return true;
}
