// The customer service: a number to dial, a QQ number to open and a platform id to copy, each shown on its button.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"

class Customer : public Popup {
public:
    static void show(engine::Node* parent);

    Customer();

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Button> m_call;
    engine::Ref<engine::Button> m_qq;
    engine::Ref<engine::Button> m_platformId;
};
