/*
 * Holds the entered text apart from the label's text, which display() derives anew after each
 * change of value, placeholder, colours or mask. Keyboard input passes through edit(), which
 * reports real changes to onChanged; setValue() does not.
 */
#include "engine/widgets/TextField.h"

#include "engine/core/Utf8.h"

namespace engine {

TextField::TextField(std::string_view placeholder, float fontSize) : Label("", fontSize) {
    setPlaceholder(placeholder);
}

void TextField::setValue(std::string_view value) {
    // The copy is made before m_value changes, so `value` may be a view into m_value itself.
    m_value = std::string(value);
    display();
}

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = placeholder;
    display();
}

void TextField::setTextColors(Color text, Color placeholder) {
    m_textColor = text;
    m_placeholderColor = placeholder;
    display();
}

void TextField::setMask(std::string_view mask) {
    m_mask = mask;
    display();
}

void TextField::openKeyboard() {
    Keyboard::shared().attach(this);
    displayChanged();
}

void TextField::insertText(std::string_view text) {
    // Keeps the field alive should a callback drop the last other reference to it.
    const Ref<Node> alive = this;
    if (onInsert && !onInsert(text)) return;
    // The joined text is cut: with a limit of 4, "abc" and a typed "de" become "abcd". At the
    // limit nothing changes, and onChanged stays silent.
    edit(utf8::first(m_value + std::string(text), m_maxLength));
}

void TextField::deleteBackward() {
    // Counts characters, not bytes, so a multi-byte character goes whole.
    if (!m_value.empty()) edit(utf8::first(m_value, utf8::length(m_value) - 1));
}

void TextField::edit(std::string_view value) {
    if (value == m_value) return;
    setValue(value);
    if (onChanged) onChanged();
}

void TextField::keyboardDetached(bool byReturn) {
    const Ref<Node> alive = this;
    displayChanged();
    if (onFinished) onFinished(byReturn);
}

std::string TextField::editedText() const {
    if (m_mask.empty()) return m_value;
    std::string masked;
    for (std::size_t left = utf8::length(m_value); left > 0; --left) masked += m_mask;
    return masked;
}

void TextField::display() {
    setText(m_value.empty() ? m_placeholder : editedText());
    setColor(m_value.empty() ? m_placeholderColor : m_textColor);
    displayChanged();
}

}  // namespace engine
