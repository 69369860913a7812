// Offers the newer version of the app that the Java side has found. A new major version cannot be declined.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/base/Screen.h"

class GameUpdateDialog : public Screen {
public:
    GameUpdateDialog();

    void setUpdateContent(std::string_view version, std::string_view size, std::string_view notes);

private:
    void bind(LayoutBindings& layout) override;
    void update();

    engine::Ref<engine::Button> m_cancelButton;
    engine::Ref<engine::ScrollView> m_notesView;
};
