// The privileges of the noble ranks, a text that the resource server keeps.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/base/Popup.h"

class VipGuiZuPanel : public Popup {
public:
    /// Over `parent`, or the running scene for null.
    static void show(engine::Node* parent);

    VipGuiZuPanel();

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;

    /// The privilege text of the configuration; empty without one.
    static std::string parseConfig(std::string_view xml);
    void setData(std::string_view text);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::ScrollView> m_scroll;
};
