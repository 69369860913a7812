/*
 * Adds a blinking cursor to a text field and turns taps into opening or closing the keyboard. The
 * blink never stops; displayChanged() only shows, hides and moves the cursor.
 */
#include "ui/input/CursorField.h"

#include "engine/action/Actions.h"

using namespace engine;

CursorField::CursorField(std::string_view placeholder, float fontSize, const Look& look)
    : TextField(placeholder, fontSize),
      m_cursor(make<ColorLayer>(look.cursorColor, Size{look.cursorWidth, fontSize})),
      m_tapSlack(look.tapSlack) {
    m_cursor->setAnchor({0, 0.5f});
    m_cursor->setVisible(false);
    m_cursor->run(act::forever(act::sequence(act::fadeOut(look.fadeSeconds), act::fadeIn(look.fadeSeconds))));
    addChild(m_cursor);
    // Touches pass on, so the tap that closes this field can still reach another one.
    enableTouches({.swallows = false});
}

void CursorField::touchEnded(const Touch& touch) {
    const Point travel = touch.location - touch.start;
    // With a slack of 20, a drift of 19 on both axes is a tap and 20 on one is not.
    if (std::abs(travel.x) >= m_tapSlack || std::abs(travel.y) >= m_tapSlack) return;
    if (isInTextField(touch)) return openIME();
    closeIME();
}

void CursorField::displayChanged() {
    m_cursor->setVisible(isEditing());
    m_cursor->setPosition({cursorX(), height() / 2});
}
