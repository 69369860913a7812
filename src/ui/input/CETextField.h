// A field with a cursor, a limit in characters and password dots, which slides left to keep its end in view.
#pragma once

#include "ui/input/CursorField.h"

/// Listeners use the callbacks of TextField, and onOpened.
class CETextField : public CursorField {
public:
    static engine::Ref<CETextField> textFieldWithPlaceHolder(std::string_view placeholder, float fontSize) {
        return engine::make<CETextField>(placeholder, fontSize);
    }

    CETextField(std::string_view placeholder, float fontSize);

    void setString(std::string_view text) { setValue(text); }
    void setIsPassword(bool password);
    bool isPassword() const { return m_password; }
    void setLimitNum(std::size_t characters) { setMaxLength(characters); }
    std::size_t getLimitNum() const { return maxLength(); }
    /// The room that the text has; without one it has all it needs.
    void setDesignedSize(engine::Size size);
    engine::Size getDesignedSize() const { return m_designedSize; }

    void openIME() override;
    bool isInTextField(const engine::Touch& touch) const override;
    /// Refuses the whole of a text that would pass the limit.
    void insertText(std::string_view text) override;

    std::function<void()> onOpened;

private:
    void displayChanged() override;

    engine::Size m_designedSize;
    float m_slide = 0;
    bool m_password = false;
};
