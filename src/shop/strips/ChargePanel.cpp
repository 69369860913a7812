/*
 * Shows the chip pack cards in a horizontal table whose source is this node. The cell count is
 * taken from the client state at each request, and cellAt reuses the card that a recycled cell
 * already holds.
 */
#include "shop/strips/ChargePanel.h"

#include "shop/cards/CChargecard.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr Size kView{920, 300};
constexpr Size kCell{200, 300};
constexpr Point kPlace{5, -11};
constexpr int kCellTag = 123;

}  // namespace

ChargePanel::ChargePanel() {
    setSize(kView);
    m_table = make<TableView>(this, kView, ScrollView::Direction::Horizontal);
    m_table->setAnchor({0, 0});
    m_table->setPosition(kPlace);
    m_table->reload();
    addChild(m_table);
}

void ChargePanel::setVb(bool visible) {
    setVisible(visible);
    if (visible) {
        m_table->enableTouches();
    } else {
        m_table->disableTouches();
    }
}

int ChargePanel::cellCount(TableView&) {
    // Nothing is stored here, so the answer can differ between two reloads once the year pack is
    // bought.
    return CChargecard::kCount + (clientState().isBuyFirstYear() ? 0 : 1);
}

Size ChargePanel::cellSize(TableView&, int) {
    return kCell;
}

Ref<Node> ChargePanel::cellAt(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    // A cell without a tagged card gives null here and gets a new one; later uses find that card.
    Ref<CChargecard> card = dynamic_cast<CChargecard*>(cell->childByTag(kCellTag));
    if (!card) {
        card = make<CChargecard>();
        card->setTag(kCellTag);
        card->setAnchor({0, 0});
        cell->addChild(card);
    }
    // The ninth cell is there only for the year pack.
    card->setData(index < CChargecard::kCount ? index : CChargecard::kYearPack);
    return cell;
}
