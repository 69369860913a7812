// The about text. It opens without animation and takes no back key; a touch beside it closes it.
#pragma once

#include <vector>

#include "common/text/TextType.h"
#include "ui/base/Popup.h"

class AboutLayer : public Popup {
public:
    static void show(engine::Node* parent);

    AboutLayer();

    static void onReadXml(std::vector<TextType>& runs);
    void backKeyPressed() override {}

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    engine::Node* getBackGround() const override { return m_touchBox; }
    void onClickblack() override { removeFromParent(); }

    engine::Ref<engine::Node> m_bg;
    engine::Ref<engine::Node> m_touchBox;
};
