// The settings panel: volumes, voices and vibration, each saved as it changes, and the way out of the account.
#pragma once

#include "ui/base/Popup.h"

class SettingLayer : public Popup {
public:
    static void showSettingLayer(engine::Node* parent) { engine::make<SettingLayer>()->open(parent); }

    SettingLayer();

    void HideLayer() { close(); }

private:
    void bind(LayoutBindings& layout) override;
    void bindLanguage(LayoutBindings& layout);
    void bindAccount(LayoutBindings& layout);
    void markLanguage();

    engine::Ref<engine::Node> m_languageMarker;
    engine::Ref<engine::Node> m_chinese;
    engine::Ref<engine::Node> m_english;
};
