// One row of the bag: a prop's picture, name, count and explanation, with its use button and, for a dragon ball,
// the give button.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "state/props/PropManager.h"
#include "ui/base/Screen.h"

class PropItem : public View {
public:
    /// What the row asks of the panel that holds it; both get the row's own copies.
    struct Actions {
        std::function<void(const PropItemInfo& entry, const tBagItem& item)> use;
        std::function<void(const PropItemInfo& entry, const tBagItem& item)> give;
    };

    explicit PropItem(Actions actions);

    void setProperty(const PropItemInfo& entry, const tBagItem& item);
    const tBagItem& item() const { return m_item; }

private:
    void bind(LayoutBindings& layout) override;

    Actions m_actions;
    engine::Ref<engine::Sprite> m_propIcon;
    engine::Ref<engine::Label> m_propNum;
    engine::Ref<engine::Label> m_propName;
    engine::Ref<engine::Label> m_propExplian;
    engine::Ref<engine::Label> m_giveLZttf;
    engine::Ref<engine::Button> m_useBtn;
    engine::Ref<engine::Button> m_giveBtn;
    PropItemInfo m_entry;
    tBagItem m_item;
};
