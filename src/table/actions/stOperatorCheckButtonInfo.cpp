/*
 * Keeps a button, its pictures and its label in step when a pre-action box is shown, enabled or
 * tinted; bind must run first, because the other calls use the references it fills.
 */
#include "table/actions/stOperatorCheckButtonInfo.h"

namespace {

constexpr engine::Color kDisabledTint{150, 150, 150};

}  // namespace

void stOperatorCheckButtonInfo::bind(engine::LayoutBindings& layout, std::string_view buttonName,
                                     std::string_view uncheckedName, std::string_view checkedName,
                                     std::string_view labelName) {
    layout.member(buttonName, button);
    layout.member(uncheckedName, unchecked);
    layout.member(checkedName, checked);
    layout.member(labelName, label);
}

void stOperatorCheckButtonInfo::setVisible(bool visible) {
    button->setVisible(visible);
    // Hiding also disables, and showing again clears an earlier disabled state.
    setEnabled(visible);
}

void stOperatorCheckButtonInfo::setEnabled(bool enabled) {
    const engine::Color tint = enabled ? engine::kWhite : kDisabledTint;
    button->setEnabled(enabled);
    unchecked->setColor(tint);
    label->setColor(tint);
}
