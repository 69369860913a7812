/*
 * Chooses the frame picture and the glint for a head from what the player's data says he holds.
 * bind ties the layout's two sprites to the fields that setPlayerData repaints.
 */
#include "ui/widgets/ExchangeLoveAvatarBoarder.h"

ExchangeLoveAvatarBoarder::ExchangeLoveAvatarBoarder() {
    loadLayout("player_statusmeili2");
}

void ExchangeLoveAvatarBoarder::bind(LayoutBindings& layout) {
    layout.member("boarder", m_boarder);
    layout.member("boarferpoint", m_boarferpoint);
}

void ExchangeLoveAvatarBoarder::setPlayerData(const PlayerData& player, std::optional<bool> isGirl) {
    if (player.isExistExchangeCoinBussiness()) return m_boarder->setPicture("Images/commons/coinBussiness_circle.png");
    if (!player.isExistExchange()) return;
    // The highest item wins: a player with both a table and a card back gets level03.
    m_boarder->setPicture(player.isExistExchangeTable()      ? "heartexchange_head_level03.png"
                          : player.isExistExchangeCardBack() ? "heartexchange_head_level02.png"
                                                             : "heartexchange_head_level01.png");
    if (isGirl) {
        m_boarferpoint->setPicture(*isGirl ? "heartexchange_head_lightwoman.png" : "heartexchange_head_lightman.png");
    }
}
