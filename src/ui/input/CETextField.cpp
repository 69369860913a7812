/*
 * Extends the cursor field with a character limit, a password mask and a visible width. Each
 * change of the display recomputes how far the field is shifted, and the tap test takes that shift
 * out again.
 */
#include "ui/input/CETextField.h"

#include "common/text/Localization.h"
#include "engine/core/Utf8.h"

using namespace engine;

CETextField::CETextField(std::string_view placeholder, float fontSize)
    : CursorField(placeholder, fontSize,
                  {.cursorColor = kWhite, .cursorWidth = 4, .fadeSeconds = 0.5f, .tapSlack = 20}) {
    setLimitNum(32);
}

void CETextField::setIsPassword(bool password) {
    m_password = password;
    setMask(password ? Localization::localizationString("password_dot") : "");
}

void CETextField::setDesignedSize(Size size) {
    m_designedSize = size;
    displayChanged();
}

void CETextField::openIME() {
    CursorField::openIME();
    if (onOpened) onOpened();
}

bool CETextField::isInTextField(const Touch& touch) const {
    const Size area = m_designedSize == Size{} ? size() : m_designedSize;
    // Without the slide, so the area that takes taps stays put while the text moves.
    const Point corner{position().x - m_slide - area.width * anchor().x, position().y - area.height * anchor().y};
    return parent() && Rect::of(corner, area).contains(parent()->toLocal(touch.location));
}

void CETextField::insertText(std::string_view text) {
    // Counts characters, not bytes: with 30 of 32 used, a text of three is refused whole.
    if (utf8::length(value()) + utf8::length(text) <= maxLength()) CursorField::insertText(text);
}

void CETextField::displayChanged() {
    CursorField::displayChanged();
    const float overflow = m_designedSize.width > 0 ? std::max(0.f, cursorX() - m_designedSize.width) : 0;
    const float home = position().x - m_slide;
    // Lines up the end of the text with the right edge of the room. With 60 too much, anchor 0
    // slides by -60, anchor 0.5 by -30 and anchor 1 not at all.
    m_slide = -(1 - anchor().x) * overflow;
    setX(home + m_slide);
}
