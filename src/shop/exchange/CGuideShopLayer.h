// Dims the shop but for one good of the exchange. Only a tap on that good ends it.
#pragma once

#include "state/features/ShopStore.h"
#include "ui/base/Popup.h"

class CGuideShopLayer : public Popup {
public:
    /// On the running scene for a null parent.
    static CGuideShopLayer* show(engine::Node* parent);

    CGuideShopLayer() { loadLayout("shopExchangeGuide"); }

    /// Puts a card of its own over the list's, whose bottom-left corner is at that point of the window.
    void setItem(const ExChangeItemInfo& item, engine::Point corner);

    void backKeyPressed() override {}

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_highlighted;
};
