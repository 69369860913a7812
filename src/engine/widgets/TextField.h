// A label that takes its text from the keyboard.
#pragma once

#include <functional>

#include "engine/host/Keyboard.h"
#include "engine/nodes/Label.h"

namespace engine {

class TextField : public Label, public Keyboard::Client {
public:
    explicit TextField(std::string_view placeholder = "", float fontSize = 24);

    /// What has been entered; the label shows it, its mask or the placeholder.
    const std::string& value() const { return m_value; }
    void setValue(std::string_view value);
    void setPlaceholder(std::string_view placeholder);
    void setTextColors(Color text, Color placeholder);
    /// Shows `mask` once for each character; an empty mask shows the text itself.
    void setMask(std::string_view mask);
    /// In characters; what is typed beyond it is dropped.
    void setMaxLength(std::size_t length) { m_maxLength = length; }
    std::size_t maxLength() const { return m_maxLength; }

    void openKeyboard();
    void closeKeyboard() { Keyboard::shared().detach(this); }
    bool isEditing() const { return Keyboard::shared().client() == this; }

    /// May refuse typed text by returning false.
    std::function<bool(std::string_view typed)> onInsert;
    /// The player has changed the text.
    std::function<void()> onChanged;
    std::function<void(bool byReturn)> onFinished;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void keyboardDetached(bool byReturn) override;
    std::string editedText() const override;
    bool isSecret() const override { return !m_mask.empty(); }

protected:
    void exited() override { closeKeyboard(); }
    /// The label's text or the editing state has changed.
    virtual void displayChanged() {}

private:
    void edit(std::string_view value);
    void display();

    std::string m_value;
    std::string m_placeholder;
    std::string m_mask;
    Color m_textColor;
    Color m_placeholderColor{150, 150, 150};
    std::size_t m_maxLength = std::string::npos;
};

}  // namespace engine
