// A button that shows the player's chips and opens the shop. Layouts name it as <ShopNode/>.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class ShopNode : public View {
public:
    /// A screen calls this before it reads a layout that holds one.
    static void registerKind() { engine::Layout::registerKind<ShopNode>("ShopNode"); }

    ShopNode() { loadLayout("shop_node"); }

    void setEffectVisible(bool visible) { m_effect->setVisible(visible); }
    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void showChips();

    engine::Ref<engine::Node> m_effect;
    engine::Ref<engine::Button> m_payButton;
};
