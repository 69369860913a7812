/*
 * Lists the contribution options and opens a confirm for the selected one. The options are set
 * once at construction, so a selection stays valid for the tab's life.
 */
#include "club/tabs/ClubItemContri.h"

#include "club/page/ClubContriTip.h"
#include "club/tabs/ClubContriCell.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr int kRowTag = 101;

}  // namespace

ClubItemContri::ClubItemContri(std::vector<stClubContriInfo> options, Size size)
    : ClubTable(size), m_options(std::move(options)) {
    // The options are already in place here, as members are initialised before the body runs; the
    // reload counts and reads them.
    reloadRows();
}

Ref<Node> ClubItemContri::cellAt(TableView&, int index) {
    const auto row = make<ClubContriCell>();
    row->setTag(kRowTag);
    row->setPorperty(m_options[static_cast<std::size_t>(index)]);
    prepareRow(*row, index);
    return row;
}

void ClubItemContri::setRowSelected(Node& row, bool selected) {
    static_cast<ClubContriCell&>(row).setSelected(selected);
}

void ClubItemContri::showWarn() {
    const int index = selectedIndex();
    // Without a selection the index is -1, which leads to the toast and keeps the lookup below
    // within range.
    if (index < 0 || index >= static_cast<int>(m_options.size())) return MyToast::sendeToast("请选择捐献项目！");
    if (parent()) make<ClubContriTip>(m_options[static_cast<std::size_t>(index)])->open(parent());
}
