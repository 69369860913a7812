// What giving a dragon ball away means, before the player names whom to give it to.
#pragma once

#include "state/props/PropManager.h"
#include "ui/base/Popup.h"

class giveDragonNotice : public Popup {
public:
    static void show(engine::Node* parent, const PropItemInfo& entry);

    explicit giveDragonNotice(const PropItemInfo& entry);

    /// It takes every touch; only its buttons close it.
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    void bind(LayoutBindings& layout) override;
    void onOK();

    PropItemInfo m_entry;
};
