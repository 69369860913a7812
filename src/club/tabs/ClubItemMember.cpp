/*
 * Lists the club's members and opens a ClubTip of the requested kind for the selected one. It
 * starts empty and fills through refreshData, which also has the page update its member buttons.
 */
#include "club/tabs/ClubItemMember.h"

#include "club/page/ClubInfo.h"
#include "club/page/ClubTip.h"
#include "club/tabs/ClubMember.h"

using namespace engine;

namespace {

constexpr int kRowTag = 100;

}  // namespace

void ClubItemMember::refreshData(std::vector<stClubGamerInfo> members) {
    m_rows = std::move(members);
    reloadRows();
    // Called after the reload, when the selection is already cleared, so the page sees the new
    // list with no row selected.
    if (ClubInfo::INSTANCE) ClubInfo::INSTANCE->changeMemberItemBtn();
}

Ref<Node> ClubItemMember::cellAt(TableView&, int index) {
    const auto row = make<ClubMember>();
    row->setTag(kRowTag);
    row->setPorperty(m_rows[static_cast<std::size_t>(index)]);
    prepareRow(*row, index);
    return row;
}

void ClubItemMember::setRowSelected(Node& row, bool selected) {
    static_cast<ClubMember&>(row).setSelected(selected);
}

void ClubItemMember::showWarn(enumClubTipType kind) {
    const int index = selectedIndex();
    if (index < 0 || index >= static_cast<int>(m_rows.size())) return;
    // The tip keeps its own copy of the record, so a refresh while it is open does not change whom
    // it acts on.
    if (parent()) ClubTip::createClubTip(kind, m_rows[static_cast<std::size_t>(index)])->open(parent());
}
