/*
 * Lays out the jewel pack cards in a horizontal table that asks this node for its cells. The
 * constructor settles the cell count before the first reload, and cellAt then fills recycled
 * cells, finding a cell's card again by its tag.
 */
#include "shop/strips/CCardLayer.h"

#include "shop/cards/CCardCell.h"
#include "state/DataManager.h"

using namespace engine;

int CCardLayer::CELLNUM = CCardCell::kJewelPacks;

namespace {

constexpr Size kView{923, 300};
constexpr Size kCell{425, 300};
constexpr Point kPlace{0, -11};
constexpr float kCardScale = 0.9f;
constexpr int kCellTag = 123;

}  // namespace

CCardLayer::CCardLayer() {
    // Worked out when a layer is built, so a purchase made while the strip is open does not change
    // the count by itself.
    CELLNUM = CCardCell::kJewelPacks + (clientState().isBuyFirstPack() ? 0 : 1);
    setSize(kView);
    m_table = make<TableView>(this, kView, ScrollView::Direction::Horizontal);
    m_table->setAnchor({0, 0});
    m_table->setPosition(kPlace);
    m_table->reload();
    addChild(m_table);
}

void CCardLayer::setVb(bool visible) {
    setVisible(visible);
    if (visible) {
        m_table->enableTouches();
    } else {
        m_table->disableTouches();
    }
}

Size CCardLayer::cellSize(TableView&, int) {
    return kCell;
}

Ref<Node> CCardLayer::cellAt(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    Ref<CCardCell> card = dynamic_cast<CCardCell*>(cell->childByTag(kCellTag));
    if (!card) {
        card = make<CCardCell>();
        card->setTag(kCellTag);
        card->setAnchor({0, 0});
        card->setScale(kCardScale);
        cell->addChild(card);
    }
    // The cards run downwards: with seven cells, index 0 gets 7 and index 6 gets 1.
    card->setData(CELLNUM - index);
    // A recycled card may still be lit from its former place.
    card->setHight(false);
    return cell;
}

void CCardLayer::cellHighlighted(TableView& table, int index, bool highlighted) {
    if (auto* cell = table.cellInView(index)) {
        if (auto* card = dynamic_cast<CCardCell*>(cell->childByTag(kCellTag))) card->setHight(highlighted);
    }
}
