/*
 * Lists the members as selectable rows and opens the asset allocation for the one picked.
 * refreshData swaps the records and reloads, and the base class tracks the touch that showWarn
 * reads.
 */
#include "club/tabs/ClubItemAsset.h"

#include "club/page/ClubAssetTip.h"
#include "club/tabs/ClubMember.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr int kRowTag = 103;

}  // namespace

ClubItemAsset::ClubItemAsset(std::vector<stClubGamerInfo> members, Size size) : ClubTable(size) {
    refreshData(std::move(members));
}

void ClubItemAsset::refreshData(std::vector<stClubGamerInfo> members) {
    // The rows must be replaced before the reload, since cellCount and cellAt read m_rows.
    m_rows = std::move(members);
    reloadRows();
}

Ref<Node> ClubItemAsset::cellAt(TableView&, int index) {
    const auto row = make<ClubMember>();
    row->setTag(kRowTag);
    row->setPorperty(m_rows[static_cast<std::size_t>(index)]);
    prepareRow(*row, index);
    return row;
}

void ClubItemAsset::setRowSelected(Node& row, bool selected) {
    static_cast<ClubMember&>(row).setSelected(selected);
}

void ClubItemAsset::showWarn() {
    const int index = touchedIndex();
    // The index is -1 after each reload, so new data calls for a new pick before an allocation can
    // open.
    if (index < 0 || index >= static_cast<int>(m_rows.size())) return MyToast::sendeToast("请选择分配的成员！");
    if (parent()) make<ClubAssetTip>(m_rows[static_cast<std::size_t>(index)])->open(parent());
}
