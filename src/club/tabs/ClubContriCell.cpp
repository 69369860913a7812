/*
 * Shows one contribution option as a table row: the chips to give and the points and activity
 * earned, with a highlight that starts hidden.
 */
#include "club/tabs/ClubContriCell.h"

#include "club/tabs/ClubTable.h"
#include "common/text/Money.h"

ClubContriCell::ClubContriCell() {
    loadLayout("lianmeng_3interfaceC");
    setSize(ClubTable::kRowSize);
    m_backBg->setVisible(false);
}

void ClubContriCell::bind(LayoutBindings& layout) {
    layout.member("backBg", m_backBg);
    layout.member("zhuanzhenTTF", m_zhuanzhenTTF);
    layout.member("addClubActive", m_addClubActive);
    layout.member("addGongXiDu", m_addGongXiDu);
}

// Overwrites all three labels and keeps no copy of the option, so a confirm has to take it from
// the table's own list.
void ClubContriCell::setPorperty(const stClubContriInfo& option) {
    m_zhuanzhenTTF->setText(fmt::format("捐献{}金币", Utilities::GetMoneyString(option.chips, 4)));
    m_addGongXiDu->setText(std::to_string(option.points));
    m_addClubActive->setText(std::to_string(option.activity));
}
