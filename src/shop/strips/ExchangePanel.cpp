/*
 * Shows the gold exchange cards in a horizontal table and puts a question to the player when one
 * is tapped. The tap is first checked against his gold, and m_selected then remembers which card
 * the question is about.
 */
#include "shop/strips/ExchangePanel.h"

#include "shop/strips/Exchargecard.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;

namespace {

constexpr Size kView{924, 280};
constexpr Size kCell{200, 280};
constexpr Point kPlace{10, 62};
constexpr int kCellTag = 123;
constexpr float kQuestionSeconds = 30;

}  // namespace

ExchangePanel::ExchangePanel() {
    // Makes room for the table's offset from the bottom: 280 + 62 = 342 high.
    setSize({kView.width, kView.height + kPlace.y});
    m_table = make<TableView>(this, kView, ScrollView::Direction::Horizontal);
    m_table->setAnchor({0, 0});
    m_table->setPosition(kPlace);
    m_table->reload();
    addChild(m_table);
}

void ExchangePanel::setVb(bool visible) {
    setVisible(visible);
    if (visible) {
        m_table->enableTouches();
    } else {
        m_table->disableTouches();
    }
}

int ExchangePanel::cellCount(TableView&) {
    return Exchargecard::kCount;
}

Size ExchangePanel::cellSize(TableView&, int) {
    return kCell;
}

Ref<Node> ExchangePanel::cellAt(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    Ref<Exchargecard> card = dynamic_cast<Exchargecard*>(cell->childByTag(kCellTag));
    if (!card) {
        card = make<Exchargecard>();
        card->setTag(kCellTag);
        card->setAnchor({0, 0});
        cell->addChild(card);
    }
    card->setData(index);
    card->setHight(false);
    return cell;
}

void ExchangePanel::cellHighlighted(TableView& table, int index, bool highlighted) {
    if (auto* cell = table.cellInView(index)) {
        if (auto* card = dynamic_cast<Exchargecard*>(cell->childByTag(kCellTag))) card->setHight(highlighted);
    }
}

void ExchangePanel::cellTouched(TableView&, int index) {
    // The index is used as a subscript into the prices below, so it has to be within them.
    if (index < 0 || index >= Exchargecard::kCount) return;
    // Gold equal to the price is enough: for card 2, 700 passes and 699 gets the toast.
    if (clientState().role().gold < Exchargecard::kPrices[static_cast<std::size_t>(index)]) {
        return MyToast::sendeToast("金币不足，请充值！");
    }
    // The refusing callback goes first and the agreeing one second; swapping them would turn a
    // refusal into consent.
    const auto dialog = make<TwoBtnDialog>(
        this, [this](std::span<const std::byte>) { OnRefuse(); }, [this](std::span<const std::byte>) { OnAgree(); },
        std::span<const std::byte>());
    dialog->open();
    dialog->setDesc("确定要兑换吗？");
    dialog->setDelayAutoClose(kQuestionSeconds);
    m_selected = index;
}

// m_selected keeps the card's index after consent; OnRefuse is what sets it back to -1.
void ExchangePanel::OnAgree() {
    // The exchange of gold has no request of its own: nothing goes out, whichever card is chosen.
}
