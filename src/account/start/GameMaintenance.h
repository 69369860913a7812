// The notice that opens over the login scene while the resource host has a maintenance text.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/base/Popup.h"

class GameMaintenance : public Popup {
public:
    static void request();
    /// Takes the answer. An empty one opens nothing.
    static void hasRequest(std::string_view text);

    GameMaintenance();

    void setContent(std::string_view xml);

private:
    void bind(LayoutBindings& layout) override;
    void onClickblack() override {}
    void placeIndicator();

    engine::Ref<engine::ScrollView> m_text;
    engine::Ref<engine::Node> m_indicator;
};
