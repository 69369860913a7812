// The two offers that are paid by SMS. Only the first has a product behind it.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Popup.h"

class MsgPay : public Popup {
public:
    MsgPay();

    void backKeyPressed() override {}

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override {}
    void takeFirstOffer();

    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_price;
};
