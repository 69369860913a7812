/*
 * Shows session texts as a toast or a one-button dialog, each converted to UTF-8 on the way. The
 * dialog functions differ only in the callback kind that they pass through showDialog(), so the
 * wording has no influence on what follows.
 */
#include "session/Notices.h"

#include "common/text/Encoding.h"
#include "common/text/Localization.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/QxDialog.h"

namespace {

void showDialog(std::string_view text, enumQxDlgCallBackType kind) {
    QxDialog::show(Utilities::eitherToUTF8(text), Localization::localizationString("tip_button_ok"), kind);
}

}  // namespace

void showToast(std::string_view text) {
    MyToast::sendeToast(Utilities::eitherToUTF8(text));
}

void showNotice(std::string_view text) {
    showDialog(text, enumQxDlgCallBackType::Plain);
}

void showLogOutNotice(std::string_view text) {
    showDialog(text, enumQxDlgCallBackType::LogOut);
}

void showRewardNotice(std::string_view text) {
    showDialog(text, enumQxDlgCallBackType::ChipRain);
}
