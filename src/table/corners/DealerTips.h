// The button beside the croupier that tips her. In a multi-table tournament it buys the add-on instead.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class DealerTips : public Screen {
public:
    DealerTips();

    /// Tips the room's own dealer if it has one, else the house's croupier.
    void onGiftDealerMoney(engine::Control& pressed) { tip(pressed, false); }
    /// The same, but a tip to a dealer names the room and may be repeated at once.
    void onGiftDealerMoneySamll(engine::Control& pressed) { tip(pressed, true); }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void refrenshShowGiftDealerMoneyControl();
    static void tip(engine::Control& pressed, bool small);

    engine::Ref<engine::Node> m_giftDealerMoney;
    engine::Ref<engine::Button> m_addBuyBtn;
    engine::Ref<engine::Button> m_giftMoney;
};
