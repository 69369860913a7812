/*
 * Builds one winner's row from values that are all given at construction, so the cell has no later
 * update and a changed winner needs a new one.
 */
#include "tournament/sidebet/GameCaiShouPaiWinCell.h"

#include "common/text/Money.h"

using namespace engine;

namespace {

constexpr int kAmountDigits = 4;

}  // namespace

Ref<GameCaiShouPaiWinCell> GameCaiShouPaiWinCell::createGameCaiShouPaiWinCell(Card card1, Card card2,
                                                                              std::uint32_t buyIn, std::uint32_t win) {
    return make<GameCaiShouPaiWinCell>(card1, card2, buyIn, win);
}

GameCaiShouPaiWinCell::GameCaiShouPaiWinCell(Card card1, Card card2, std::uint32_t buyIn, std::uint32_t win) {
    // The layout is loaded first, because the cards and labels filled below are the members that
    // bind ties to it.
    loadLayout("caishoupai_cell");
    m_card1->showCard(card1);
    m_card2->showCard(card2);
    m_buyCount->setText(Utilities::GetMoneyString(buyIn, kAmountDigits));
    m_winCount->setText(Utilities::GetMoneyString(win, kAmountDigits));
}

void GameCaiShouPaiWinCell::bind(LayoutBindings& layout) {
    layout.member("_Card1", m_card1);
    layout.member("_Card2", m_card2);
    layout.member("buyCount", m_buyCount);
    layout.member("winCount", m_winCount);
}
