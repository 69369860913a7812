/*
 * Fills one row of the ranking from its data. The constructor's loadLayout() binds the nodes, so
 * setProperty() can be called at any time afterwards, and again for another row; it keeps a copy
 * of the data for row().
 */
#include "social/ranking/RankItem.h"

#include <fmt/format.h>

#include "common/text/PictureNames.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 200;
constexpr int kMedals = 3;

/// The picture beside the score, by rank type.
constexpr std::string_view kTypeIcons[] = {"general4_chipblue.png", "general4_chipblue.png", "glamourIcon.png",
                                           "general4_cup.png"};

}  // namespace

void RankItem::bind(LayoutBindings& layout) {
    layout.member("medal", m_medal);
    layout.member("place", m_place);
    layout.member("head", m_head);
    layout.member("headframe", m_frame);
    layout.member("name", m_name);
    layout.member("score", m_score);
    layout.member("typeIcon", m_icon);
}

void RankItem::setProperty(int index, const RankData::RankDataStruct& row, RankType type) {
    m_row = row;
    // Index 0 to 2 show the pictures general4_num1 to general4_num3; index 3 shows the number 4
    // instead.
    const bool medal = index < kMedals;
    m_medal->setVisible(medal);
    m_place->setVisible(!medal);
    if (medal) m_medal->setPicture(fmt::format("general4_num{}.png", index + 1));
    m_place->setText(std::to_string(index + 1));
    m_head->setPicture(Tools::smallHeadPicture(row.faceid));
    m_frame->setPicture(row.sex != 0 ? "DZ_touxiangkuang_boy.png" : "DZ_touxiangkuang_gril.png");
    Utilities::onCutShowText(row.nickname, m_name.get(), kNameWidth);
    m_score->setText(row.score);
    // The rank type is the index here, so kTypeIcons needs an entry for every type, in their
    // order.
    m_icon->setPicture(kTypeIcons[static_cast<int>(type)]);
}
