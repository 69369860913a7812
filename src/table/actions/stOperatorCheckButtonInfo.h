// A pre-action box: a button with a tick and a label.
#pragma once

#include "engine/layout/LayoutBindings.h"
#include "engine/widgets/Button.h"

struct stOperatorCheckButtonInfo {
    /// The pictures and the label are children of the button.
    void bind(engine::LayoutBindings& layout, std::string_view buttonName, std::string_view uncheckedName,
              std::string_view checkedName, std::string_view labelName);

    /// A box that appears is enabled.
    void setVisible(bool visible);
    void setChecked(bool isChecked) { checked->setVisible(isChecked); }
    void setEnabled(bool enabled);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Node> unchecked;
    engine::Ref<engine::Node> checked;
    engine::Ref<engine::Label> label;
};
