// The detail of one prop of the bag, with its use buttons; both ask for the winner's contact data.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/props/PropManager.h"
#include "ui/base/DialogLayer.h"

class PropTip : public DialogLayer {
public:
    static engine::Ref<PropTip> show(engine::Node* parent, const PropItemInfo& entry, const tBagItem& item);

    PropTip();

    void setProperty(const PropItemInfo& entry, const tBagItem& item);

protected:
    void onClickblack() override { removeFromParent(); }

private:
    void bind(LayoutBindings& layout) override;
    void openContactForm();

    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Label> m_name;
    PropItemInfo m_entry;
    tBagItem m_item;
};
