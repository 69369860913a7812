// The help text, with the ways on to the tutorial, the forum and the platform's feedback page.
#pragma once

#include <vector>

#include "common/text/TextType.h"
#include "ui/base/Popup.h"

class HelpLayer : public Popup {
public:
    static void showHelpLayer(engine::Node* parent) { engine::make<HelpLayer>()->open(parent); }

    HelpLayer();

    static void onReadXml(std::vector<TextType>& runs);
    void HideLayer() { close(); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    engine::Node* getBackGround() const override { return m_touchBox; }
    void onClickblack() override { removeFromParent(); }

    engine::Ref<engine::Node> m_bg;
    engine::Ref<engine::Node> m_touchBox;
    engine::Ref<engine::Node> m_guideButton;
};
