// The desktop's soft keyboard: a bar along the bottom of the window that shows what is being typed.
#pragma once

#include "engine/host/Keyboard.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"

/// It is the installed keyboard for as long as it lives.
class InputLine : public engine::Node, public engine::Keyboard::Device {
public:
    InputLine();
    ~InputLine() override;

    void open() override;
    void close() override;

    /// What an input method has not committed yet.
    void setComposition(std::string_view text) { m_composition->setText(text); }

    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

private:
    void resized() override;
    void followField();

    engine::ColorLayer* m_background;
    engine::ColorLayer* m_hairline;
    engine::Label* m_hint;
    engine::ClipNode* m_window;
    engine::Label* m_text;
    engine::Label* m_composition;
    engine::ColorLayer* m_cursor;
};

/// As on a phone: closes the keyboard when it is open; otherwise the game gets the back key.
void pressBack();
