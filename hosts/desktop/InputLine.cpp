/*
 * Shows the text of the field being edited in a bar that the keyboard opens and closes. The bar
 * keeps no text of its own: before it is drawn, visit() copies the text from the keyboard's client
 * and places the composition and the cursor after it. Only the composition is handed in from
 * outside.
 */
#include "desktop/InputLine.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace {

constexpr float kHeight = 64;
constexpr float kMargin = 24;
constexpr float kFontSize = 26;
constexpr Size kCursorSize{2, 30};

constexpr Color kNavy = Color::rgb(0x111A29);
constexpr Color kGold = Color::rgb(0xF2C96B);
constexpr Color kIvory = Color::rgb(0xF6F1E4);
constexpr Color kMuted = Color::rgb(0x9FB0C3);

// The anchor decides which end stays put: 0 lets the text grow to the right, 1 to the left.
Label* addLabel(Node& parent, float fontSize, Color color, float anchorX) {
    Label* label = parent.add<Label>("", fontSize);
    label->setColor(color);
    label->setAnchor({anchorX, 0.5f});
    label->setY(kHeight / 2);
    return label;
}

}  // namespace

InputLine::InputLine()
    : m_background(add<ColorLayer>(kNavy)),
      m_hairline(add<ColorLayer>(kGold)),
      m_hint(addLabel(*this, 20, kMuted, 1)),
      m_window(add<ClipNode>()),
      m_text(addLabel(*m_window, kFontSize, kIvory, 0)),
      m_composition(addLabel(*m_window, kFontSize, kGold, 0)),
      m_cursor(m_window->add<ColorLayer>(kGold, kCursorSize)) {
    setVisible(false);
    Keyboard::shared().install(this);
}

InputLine::~InputLine() {
    Keyboard::shared().install(nullptr);
}

void InputLine::open() {
    // Set before the size, because resized() leaves room for the hint's width.
    m_hint->setText("按 Enter 完成");
    setSize({windowSize().width, kHeight});
    setVisible(true);
    Keyboard::shared().shown(box(), 0);
}

void InputLine::close() {
    setVisible(false);
    // followField() does not renew the composition, so a leftover would show up in the next field.
    setComposition("");
    m_text->setText("");
    Keyboard::shared().hidden(0);
}

void InputLine::resized() {
    m_background->setSize(size());
    m_hairline->setSize({width(), 2});
    m_hairline->setY(height() - m_hairline->height());
    m_hint->setX(width() - kMargin);
    m_window->setX(kMargin);
    // At a width of 1280 and a hint of 120 this is 1088: the text ends at 1112 and the hint begins
    // at 1136, one margin further on.
    m_window->setSize({width() - m_hint->width() - 3 * kMargin, height()});
}

void InputLine::followField() {
    m_text->setText(Keyboard::shared().client()->editedText());
    const float needed = m_text->width() + m_composition->width() + kCursorSize.width;
    // Keeps the cursor in view: 1052 needed in a window of 1000 moves the text to -52, and its
    // beginning is clipped. Text that fits stays at 0.
    m_text->setX(std::min(0.f, m_window->width() - needed));
    m_composition->setX(m_text->box().right());
    m_cursor->setPosition({m_composition->box().right(), (kHeight - kCursorSize.height) / 2});
    // Blinks: on for 0.6 of each second.
    m_cursor->setVisible(std::fmod(Clock::steadySeconds(), 1) < 0.6);
}

void InputLine::visit(Renderer& renderer, const DrawState& parent) {
    // Without a client there is no text to follow, and followField() would use a null pointer.
    if (Keyboard::shared().client()) followField();
    Node::visit(renderer, parent);
}

void pressBack() {
    Keyboard::shared().client() ? Keyboard::shared().dismissed() : Director::shared().input().backKey();
}
