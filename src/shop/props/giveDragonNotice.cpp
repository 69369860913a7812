/*
 * Warns the player before a dragon ball is given away: Sure opens the recipient popup on the same
 * parent with the chosen item, while Cancel just takes the notice down.
 */
#include "shop/props/giveDragonNotice.h"

#include "shop/props/Prop_TuHaoKa.h"

using namespace engine;

void giveDragonNotice::show(Node* parent, const PropItemInfo& entry) {
    make<giveDragonNotice>(entry)->open(parent);
}

giveDragonNotice::giveDragonNotice(const PropItemInfo& entry) : m_entry(entry) {
    loadLayout("giveDragonNotice");
    setKeysEnabled(true);
}

void giveDragonNotice::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.handler("Sure", [this] { onOK(); });
    layout.handler("Cancel", [this] { removeFromParent(); });
}

void giveDragonNotice::onOK() {
    // Where this notice was opened: the bag.
    Prop_TuHaoKa::show(parent(), m_entry.id, m_entry.kind);
    // Comes last, because parent() is read for the next popup.
    removeFromParent();
}
