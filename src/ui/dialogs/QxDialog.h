// The one message dialog with a single button. It floats above every scene and outlasts scene changes.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

enum class enumQxDlgCallBackType {
    Plain,
    LogOut,    ///< Showing the dialog logs the player out, and so does closing it.
    ChipRain,  ///< Its buttons start the chip rain.
};

class QxDialog : public Screen {
public:
    static QxDialog* sharedDialog();

    /// Replaces what is showing, unless that has a higher priority, and takes the wait indicator away.
    static void show(std::string_view text, std::string_view buttonTitle,
                     enumQxDlgCallBackType kind = enumQxDlgCallBackType::Plain, int priority = 0);
    static void hide();
    static bool isShown();

    QxDialog();

    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }

    void backKeyPressed() override { hideMe(false); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void showMe(std::string_view text, std::string_view buttonTitle, enumQxDlgCallBackType kind, int priority);
    void hideMe(bool byButton);

    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Label> m_centerText;
    engine::Ref<engine::Button> m_okButton;
    engine::Ref<engine::Node> m_face;
    enumQxDlgCallBackType m_kind = enumQxDlgCallBackType::Plain;
    int m_priority = 0;
};
