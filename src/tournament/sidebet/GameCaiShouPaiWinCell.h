// One winner of the side bet: the two hole cards, what was bet and what was won.
#pragma once

#include "engine/nodes/Label.h"
#include "proto/Message.h"
#include "ui/base/Screen.h"
#include "ui/cards/CardNode.h"

class GameCaiShouPaiWinCell : public View {
public:
    static engine::Ref<GameCaiShouPaiWinCell> createGameCaiShouPaiWinCell(Card card1, Card card2, std::uint32_t buyIn,
                                                                          std::uint32_t win);

    GameCaiShouPaiWinCell(Card card1, Card card2, std::uint32_t buyIn, std::uint32_t win);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<CardNode> m_card1;
    engine::Ref<CardNode> m_card2;
    engine::Ref<engine::Label> m_buyCount;
    engine::Ref<engine::Label> m_winCount;
};
