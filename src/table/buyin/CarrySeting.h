// Lets a seated player top up the stack, or change the automatic top-up.
#pragma once

#include "table/buyin/BuyInDialog.h"

class CarrySeting : public BuyInDialog {
public:
    static void showCarrySetingLayer(engine::Node* parent, int seat);
    /// Opens it for the player's own seat, or says in the broadcast bar why there is nothing to top up.
    static void onShowCrySeting(engine::Node* parent);

    explicit CarrySeting(int seat);

private:
    void bind(LayoutBindings& layout) override;
    void confirm() override;
    /// Empty when nothing has changed.
    std::string_view notice() const;

    int m_seat;
};
