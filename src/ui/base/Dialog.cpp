/*
 * Keeps a list of the living dialogs, joined on construction and left on destruction, so that
 * making or showing one can ask the rest to hide.
 */
#include "ui/base/Dialog.h"

#include "engine/core/Log.h"

// Never freed, so that a dialog destroyed during exit still finds the list.
std::vector<Dialog*>& Dialog::s_aDialogList = *new std::vector<Dialog*>;

Dialog::Dialog(Stacking stacking) : Popup(stacking) {
    engine::log::debug("add Dialog size:{}", s_aDialogList.size());
    hideOther();
    s_aDialogList.push_back(this);
}

Dialog::~Dialog() {
    std::erase(s_aDialogList, this);
    engine::log::debug("delete Dialog size:{}", s_aDialogList.size());
}

void Dialog::show() {
    setKeysEnabled(true);
    hideOther();
}

void Dialog::hideOther() {
    // Hiding one dialog may destroy others.
    const std::vector<engine::Weak<Dialog>> dialogs(s_aDialogList.begin(), s_aDialogList.end());
    for (const auto& entry : dialogs) {
        const engine::Ref<Dialog> dialog = entry.get();
        if (dialog && dialog != this) dialog->hide();
    }
}
