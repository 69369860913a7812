// The shop: the player's balances, and four tabs of cards for chips, jewel packs, props and the exchange.
#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "state/features/ShopStore.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

enum class enumShopType { Charge = 0, Jewel = 1, Prop = 2, Exchange = 3 };

class CShopLayer : public Popup {
public:
    /// The topmost shop on stage, or null.
    static inline engine::Weak<CShopLayer> INSTANCE;

    /// On the running scene for a null parent. `source` names the caller to analytics, and `guide` points out the
    /// phone credit on the exchange tab. While the "recharge" switch is off, only its message is shown.
    static void showShopLayer(engine::Node* parent, std::string_view source, enumShopType tab = enumShopType::Charge,
                              bool guide = false);

    explicit CShopLayer(bool guide);

    /// Shows a tab, built afresh.
    void setBtnsBg(enumShopType tab);
    void showChargePage() { setBtnsBg(enumShopType::Charge); }
    void showExchangePage() { setBtnsBg(enumShopType::Exchange); }

    /// Checks that the player can pay, then asks him to confirm or to give his contact data.
    void addExchangeConfirm(const ExChangeItemInfo& item, bool skipPhoneCreditDialog = false);
    /// The item that was last put up for confirmation.
    const ExChangeItemInfo& selectedItem() const { return m_selectedItem; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onClickblack() override {}

    void hideExchangeTab(std::string_view title);
    void UpdateMoneyInfo();
    void addCards();
    void pointOutPhoneCredit();
    void onDiamond();
    void onCharm();
    void sureBuy() const;

    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Node> m_titleSprite;
    engine::Ref<engine::Node> m_tabBar;
    std::array<engine::Ref<engine::Button>, 4> m_tabButtons;
    engine::Ref<engine::Node> m_moneyCorner;
    engine::Ref<engine::Node> m_exchangeCorner;
    engine::Ref<engine::Label> m_chips;
    engine::Ref<engine::Label> m_masterScore;
    engine::Ref<engine::Label> m_charm;
    engine::Ref<engine::ScrollView> m_scrollView;
    engine::Ref<engine::Node> m_empty;
    engine::Ref<ListContainer> m_list = ListContainer::create();

    enumShopType m_tab = enumShopType::Charge;
    bool m_isGuideDue;
    engine::Weak<engine::Node> m_guide;
    ExChangeItemInfo m_selectedItem;
    engine::Weak<CShopLayer> m_shopBeneath;
};
