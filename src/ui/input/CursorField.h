// The base of the text fields that draw a blinking cursor, and that a tap opens and a tap elsewhere closes.
#pragma once

#include "engine/nodes/ColorLayer.h"
#include "engine/widgets/TextField.h"

class CursorField : public engine::TextField {
public:
    virtual void openIME() { openKeyboard(); }
    void closeIME() { closeKeyboard(); }
    virtual bool isInTextField(const engine::Touch& touch) const { return containsWorldPoint(touch.location); }

    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

protected:
    struct Look {
        engine::Color cursorColor;
        float cursorWidth;
        float fadeSeconds;
        float tapSlack;  ///< How far a touch may wander on either axis and still be a tap.
    };

    CursorField(std::string_view placeholder, float fontSize, const Look& look);

    /// Where the text ends.
    float cursorX() const { return value().empty() ? 0 : width(); }
    void displayChanged() override;

private:
    engine::Ref<engine::ColorLayer> m_cursor;
    float m_tapSlack;
};
