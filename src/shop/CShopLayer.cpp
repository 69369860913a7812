#include "shop/CShopLayer.h"

#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "shop/ShopAmount.h"
#include "shop/cards/CCardCell.h"
#include "shop/cards/CChargecard.h"
#include "shop/cards/ShopPropItem.h"
#include "shop/dialogs/MsgPay.h"
#include "shop/exchange/CGuideShopLayer.h"
#include "shop/exchange/ExchangeItem.h"
#include "shop/exchange/ExchangeItemInfo.h"
#include "state/DataManager.h"
#include "state/config/ConfigFile.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;

namespace {

using ContactForm = ExChangeItemInfo::ContactForm;

struct TabLook {
    std::string_view button;
    std::string_view handler;
    int columns;
    float margin;  ///< Left of the first column.
};

/// In the order of enumShopType.
constexpr TabLook kTabs[] = {
    {"_chargeBtn", "_OnCharge", 4, 60},
    {"_cardBtn", "_OnCard", 2, 13},
    {"propBtn", "onProp", 4, 60},
    {"exchangepage_button", "onExchange", 4, 60},
};

constexpr float kJewelCardScale = 0.9f;

constexpr std::size_t indexOf(enumShopType tab) {
    return static_cast<std::size_t>(tab);
}

/// The list spaces its nodes by their unscaled size, so a jewel card comes in a holder of the size that it shows at.
Ref<Node> makeJewelCard(int data) {
    const auto holder = make<Node>();
    auto* card = holder->add<CCardCell>();
    card->setData(data);
    card->setScale(kJewelCardScale);
    holder->setSize(card->box().size());
    return holder;
}

/// What to tell a player who cannot pay for the item; empty when he can.
std::string_view shortfallFor(const ExChangeItemInfo& item) {
    const Proto::stRoleMainData& role = clientState().role();
    const auto exceeds = [price = static_cast<std::uint64_t>(item.consumenum)](std::uint64_t balance) {
        return price > balance;
    };
    switch (item.consumetype) {
        case ExChangeItemInfo::Price::MasterScore: return exceeds(role.masterScore) ? "大师分不足!" : "";
        case ExChangeItemInfo::Price::Charm: return item.consumenum > role.charm ? "魅力值不足！" : "";
        case ExChangeItemInfo::Price::Chips: return exceeds(role.chips) ? "筹码不足！" : "";
        default: return "";
    }
}

}  // namespace

void CShopLayer::showShopLayer(Node* parent, std::string_view source, enumShopType tab, bool guide) {
    const auto& recharge = AppConfig::getInstance()->getSwitch(AppSwitch::Recharge);
    if (!recharge.value) return MyToast::sendeToast(recharge.msg);
    const auto shop = make<CShopLayer>(guide);
    shop->open(parent);
    CUmengGenerate::sharedUmengGenerate()->onEventOpenPay(source);
    // Only now, so that the guide comes to lie above the shop.
    shop->setBtnsBg(tab);
}

CShopLayer::CShopLayer(bool guide) : Popup(Stacking::Panel), m_isGuideDue(guide) {
    loadLayout("shoppanel");
    m_scrollView->setContainer(m_list);
    ConfigFile::kExchange.request();
    const auto& exchange = AppConfig::getInstance()->getSwitch(AppSwitch::Exchange);
    if (!exchange.value) hideExchangeTab(exchange.msg);
}

void CShopLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "m_colorLayer");
    layout.member("title", m_title);
    layout.member("titleSprite", m_titleSprite);
    layout.member("tabBar", m_tabBar);
    layout.member("moneyCorner", m_moneyCorner);
    layout.member("exchangeCorner", m_exchangeCorner);
    layout.member("costChip", m_chips);
    layout.member("costCharm", m_masterScore);
    layout.member("costCup", m_charm);
    layout.member("scrollview", m_scrollView);
    layout.member("empty", m_empty);
    for (std::size_t i = 0; i < m_tabButtons.size(); ++i) {
        layout.member(kTabs[i].button, m_tabButtons[i]);
        layout.handler(kTabs[i].handler, [this, i] { setBtnsBg(static_cast<enumShopType>(i)); });
    }
    layout.handler("_OnClose", [this] { removeFromParent(); });
    layout.handler("onMsg", [this] { make<MsgPay>()->open(this); });
    layout.handler("vornmsg", [this] { routes().shop.showPlatformVip(this); });
    layout.handler("onDiamond", [this] { onDiamond(); });
    layout.handler("onCharm", [this] { onCharm(); });
}

void CShopLayer::entered() {
    Popup::entered();
    m_shopBeneath = std::exchange(INSTANCE, this);
}

void CShopLayer::exited() {
    Popup::exited();
    if (INSTANCE == this) INSTANCE = m_shopBeneath && m_shopBeneath->isOnStage() ? m_shopBeneath : nullptr;
}

void CShopLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::RoleDataRefreshed:
        case Event::GoldRefreshed:
        case Event::ChipsRefreshed:
        case Event::LevelUp:
        case Event::CharmChanged:
        case Event::MasterScoreInfo: UpdateMoneyInfo(); break;
        case Event::ExchangeConfigDownloaded:
            clientState().readExchangeCatalogue(data.text());
            if (m_tab == enumShopType::Exchange) showExchangePage();
            break;
        default: break;
    }
}

void CShopLayer::hideExchangeTab(std::string_view title) {
    Button& button = *m_tabButtons[indexOf(enumShopType::Exchange)];
    button.setVisible(false);
    m_tabBar->setSize({m_tabBar->width() - button.width(), m_tabBar->height()});
    m_titleSprite->setVisible(false);
    m_title->setVisible(true);
    m_title->setText(title);
}

void CShopLayer::UpdateMoneyInfo() {
    const Proto::stRoleMainData& role = clientState().role();
    m_chips->setText(shopAmount(role.chips));
    m_masterScore->setText(shopAmount(role.masterScore));
    m_charm->setText(shopAmount(role.charm));
    m_exchangeCorner->setVisible(m_tab == enumShopType::Exchange);
    m_moneyCorner->setVisible(m_tab != enumShopType::Exchange);
}

void CShopLayer::setBtnsBg(enumShopType tab) {
    m_tab = tab;
    UpdateMoneyInfo();
    for (std::size_t i = 0; i < m_tabButtons.size(); ++i) m_tabButtons[i]->setEnabled(i != indexOf(tab));

    const TabLook& look = kTabs[indexOf(tab)];
    m_list->clear();
    addCards();
    m_list->updateList(look.columns);
    m_scrollView->setOffset({look.margin, m_scrollView->minOffset().y});
    m_empty->setVisible(m_list->m_nodeVec.empty());
    // A fresh catalogue may have moved or changed the card that an open guide points at.
    if (m_guide && m_guide->isOnStage()) {
        m_guide->removeFromParent();
        m_isGuideDue = true;
    }
    if (tab == enumShopType::Exchange && m_isGuideDue) pointOutPhoneCredit();
}

void CShopLayer::addCards() {
    switch (m_tab) {
        case enumShopType::Charge:
            for (int data = 0; data < CChargecard::kCount; ++data) {
                const auto card = make<CChargecard>();
                card->setData(data);
                m_list->addNode(card);
            }
            break;
        case enumShopType::Jewel:
            if (!clientState().isBuyFirstPack()) m_list->addNode(makeJewelCard(CCardCell::kFirstPack));
            for (int data = CCardCell::kJewelPacks; data > 0; --data) m_list->addNode(makeJewelCard(data));
            break;
        case enumShopType::Prop:
            for (const auto& card : ShopPropItem::createAll()) m_list->addNode(card);
            break;
        case enumShopType::Exchange:
            clientState().putPhoneCreditFirst();
            for (const ExChangeItemInfo& item : clientState().exchangeItems()) {
                const auto card = make<ExchangeItem>();
                m_list->addNode(card);
                card->setConfig(item);
            }
            break;
    }
}

void CShopLayer::pointOutPhoneCredit() {
    const auto& items = clientState().exchangeItems();
    const auto last =
        std::ranges::find(items.rbegin(), items.rend(), ContactForm::PhoneCredit, &ExChangeItemInfo::gamerInfoType);
    if (last == items.rend()) return;
    m_isGuideDue = false;

    const Node& card = *m_list->m_nodeVec[items.rend() - last - 1];
    const Point offset = m_scrollView->offset();
    m_scrollView->setOffset({offset.x, std::max(offset.y, -card.position().y)});
    CGuideShopLayer* guide = CGuideShopLayer::show(nullptr);
    // The shop's own space is the window's once it has popped in.
    guide->setItem(*last, toLocal(card.toWorld({})));
    m_guide = guide;
}

void CShopLayer::onDiamond() {
    const auto& awards = clientState().getDiamonAwards();
    if (!awards) return MyToast::sendeToast("您当前没有购买任何套餐!");
    routes().shop.showDiamondAwards(this, *awards);
}

void CShopLayer::onCharm() {
    if (!ExchangeItemInfo::hasValidItem()) return MyToast::sendeToast("您当前没有兑换魅力道具!");
    ExchangeItemInfo::show(this);
}

void CShopLayer::addExchangeConfirm(const ExChangeItemInfo& item, bool skipPhoneCreditDialog) {
    const ContactForm form = item.gamerInfoType;
    if (form == ContactForm::PhoneCredit && !skipPhoneCreditDialog) {
        return routes().shop.showPhoneCredit(runningScene(), item);
    }
    m_selectedItem = item;
    if (const auto shortfall = shortfallFor(item); !shortfall.empty()) return MyToast::sendeToast(shortfall);
    if (form == ContactForm::Address || form == ContactForm::PhoneCredit) {
        return routes().activity.showExchangeContactForm(this, static_cast<int>(form));
    }

    // As a child it closes with the shop.
    const auto dialog = make<TwoBtnDialog>(
        this, nullptr, [this](auto) { sureBuy(); }, std::span<const std::byte>());
    dialog->setDesc(item.text + "\n是否确定购买？");
    dialog->setRightBtnTitle("确认");
    dialog->open(this);
}

void CShopLayer::sureBuy() const {
    Proto::stExchangeC request;
    request.exchangeID = m_selectedItem.exchangeid;
    SendLoginServerData(request);
}
