// The daily chips of the jewel packs that the player holds, with the days each pack still runs.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "proto/Props.h"
#include "ui/base/Popup.h"

class CJueriNoticLayer : public Popup {
public:
    static constexpr int kPacks = 7;

    /// Replaces a notice that is still on show.
    static void showJuericLayer(engine::Node* parent, const Proto::stDiamondAwardS& awards);

    CJueriNoticLayer();
    ~CJueriNoticLayer() override;

    void updateList(const Proto::stDiamondAwardS* awards);
    void HideLayer() { close(); }

    /// The touches go on to what lies beneath.
    bool touchBegan(const engine::Touch&) override { return false; }

    /// The notice on show, or null.
    static CJueriNoticLayer* INSTANCE;

private:
    struct Row {
        engine::Ref<engine::Label> days;
        engine::Ref<engine::Node> chips;
        engine::Ref<engine::Node> gem;
    };

    void bind(LayoutBindings& layout) override;
    void onSure();

    engine::Ref<engine::Node> m_bg;
    engine::Ref<engine::Label> m_chips;
    std::array<Row, kPacks> m_rows;
};
