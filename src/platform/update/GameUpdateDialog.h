// Offers the newer version of the app that the Java side has found. A new major version cannot be declined.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/base/Screen.h"

class GameUpdateDialog : public Screen {
public:
    /// Over the scene that the next frame shows. The platform makes an offer once, so one that is still unanswered
    /// when the scene beneath it goes is shown again over the scene that comes.
    static void offer(std::string_view version, std::string_view size, std::string_view notes);

    GameUpdateDialog();

    void setUpdateContent(std::string_view version, std::string_view size, std::string_view notes);

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void update();
    void answer();
    void showOverNextScene();

    bool m_answered = false;

    engine::Ref<engine::Button> m_cancelButton;
    engine::Ref<engine::ScrollView> m_notesView;
};
