/*
 * Lays out a text field and a cursor inside a clipping window on top of a background. The field is
 * a private subclass that reports back to the box: a changed display runs arrange() again, and a
 * closing keyboard becomes the ValueChanged event.
 */
#include "engine/widgets/EditBox.h"

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr float kPadding = 16;
constexpr float kCursorWidth = 2;

}  // namespace

class EditBox::Field : public TextField {
public:
    explicit Field(EditBox* box) : m_box(box) {}

private:
    void displayChanged() override {
        if (m_box) m_box->arrange();
    }

    void keyboardDetached(bool byReturn) override {
        TextField::keyboardDetached(byReturn);
        if (m_box && m_box->isOnStage()) m_box->notify(ControlEvent::ValueChanged);
    }

    // Weak, because the box holds the field by a Ref and a second strong reference would keep both
    // alive for good.
    Weak<EditBox> m_box;
};

EditBox::EditBox(std::string_view picture) : m_background(make<NineSliceSprite>(picture)), m_field(make<Field>(this)) {
    m_field->setAnchor({0, 0.5f});
    m_cursor->setAnchor({0, 0.5f});
    m_cursor->setVisible(false);
    addChild(m_background, -1);
    addChild(m_window);
    m_window->addChild(m_field);
    m_window->addChild(m_cursor);
    setSize(m_background->size());
}

void EditBox::resized() {
    m_background->setSize(size());
    m_background->setPosition(size().center());
    m_window->setPosition({kPadding, 0});
    m_window->setSize({std::max(0.f, width() - 2 * kPadding), height()});
    arrange();
}

// Moves a long text left until the cursor fits at its end. In a window 100 wide, a text of 150
// starts at -52 and the cursor stands at 98; a text of 60 starts at 0.
void EditBox::arrange() {
    // An empty value counts as no width, whatever the field shows then, so the cursor stands at
    // the start.
    const float textWidth = value().empty() ? 0 : m_field->width();
    const float x = std::min(0.f, m_window->width() - kCursorWidth - textWidth);
    m_field->setPosition({x, height() / 2});
    m_cursor->setPosition({x + textWidth, height() / 2});
    m_cursor->setSize({kCursorWidth, m_field->fontSize()});

    // This runs at every change of the text, so the old blinking must stop before another starts.
    m_cursor->stopAllActions();
    m_cursor->setVisible(m_field->isEditing());
    if (m_field->isEditing()) m_cursor->run(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
}

}  // namespace engine
