// The one hidden text field that screens borrow when a label that looks like a field is pressed.
#pragma once

#include "engine/widgets/TextField.h"

namespace Veziv::UI {

/// The base of a screen that borrows the field.
class TextFiledEvent {
public:
    /// The keyboard has closed, whatever closed it. TextFiled::getText() still has the text.
    virtual void onTextEditFinish() {}

protected:
    virtual ~TextFiledEvent();
};

class TextFiled {
public:
    static TextFiled* getIntance();

    /// Opens the keyboard on an empty field. With `password`, no input line shows what is typed.
    void show(bool password = false);
    /// Drops the field without telling the listener.
    void hide();

    /// Empty when no field is shown.
    std::string getText() const { return s_pTextField ? s_pTextField->value() : ""; }
    void setText(std::string_view text);

    /// Set by a screen before it calls show(); forgotten when that screen is destroyed.
    TextFiledEvent* m_pCurrentEvent = nullptr;

private:
    void onTextEditFinish();

    engine::Ref<engine::TextField> s_pTextField;
    engine::Timers m_timers;
};

}  // namespace Veziv::UI
