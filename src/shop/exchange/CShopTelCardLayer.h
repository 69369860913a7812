// Master score for phone credit: the player's name, his score against the good's price, and the number that the
// credit goes to. The exchange itself waits for a confirmation.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "state/features/ShopStore.h"
#include "ui/base/Popup.h"

class CShopTelCardLayer : public Popup {
public:
    /// Keeps its own copy of the good: the shop rebuilds its cards while the dialog is open.
    static void showTelCardLayer(engine::Node* parent, const ExChangeItemInfo& item);

    explicit CShopTelCardLayer(const ExChangeItemInfo& item);
    ~CShopTelCardLayer() override;

    void updateView();
    /// The bar is full for a total of 0.
    void setProgressPercent(std::uint32_t value, std::uint32_t total);
    void HideLayer() { close(); }

private:
    void bind(LayoutBindings& layout) override;
    void clickExchange();

    ExChangeItemInfo m_item;
    engine::Ref<engine::Node> m_progressBg;
    engine::Ref<engine::Progress> m_bar;
    engine::Ref<engine::EditBox> m_number;
    engine::Ref<engine::Label> m_nickname;
    engine::Ref<engine::Label> m_percent;
    engine::Ref<engine::Sprite> m_telCard;
};
