/*
 * Runs the input bar that rides on top of the keyboard. Return hands the edit box to the confirm
 * callback, while the back key or any other end of typing just closes. All these paths meet in
 * disappear(), which slides the bar out and then has the layer remove itself.
 */
#include "ui/input/TalkLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kAboveEverything = 10000;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

TalkLayer::TalkLayer(Confirmed onConfirmed, std::function<void()> onClosed)
    : m_onConfirmed(std::move(onConfirmed)), m_onClosed(std::move(onClosed)) {
    loadLayout("talk_layer");
    setZOrder(kAboveEverything);
    setKeysEnabled(true);

    m_editBox->setAnchor({0, 0.5f});
    m_editBox->onInsert = [this](std::string_view) { return utf8::length(getString()) <= m_nMaxChars; };
    m_editBox->onChanged = [this] { updateToShow(); };
    m_editBox->onFinished = [this](bool byReturn) { byReturn ? onDetermine() : disappear(kSlideSeconds); };
    m_window->addChild(m_editBox);
    updateToShow();

    m_keyboardShown = Notifications::subscribe(kKeyboardShown, [this] {
        // A late notification must not pull the bar back while it slides out.
        if (!m_leaving) m_bar->setY(Keyboard::shared().area().top());
    });
}

void TalkLayer::bind(LayoutBindings& layout) {
    layout.member("bar", m_bar);
    layout.member("window", m_window);
}

void TalkLayer::entered() {
    View::entered();
    // Where it rests until a keyboard with an area of its own pushes it up.
    m_bar->setY(Keyboard::shared().area().top());
    m_editBox->openKeyboard();
}

void TalkLayer::setString(std::string_view text) {
    m_editBox->setString(text);
    updateToShow();
}

void TalkLayer::updateToShow() {
    // Keeps the end of a long text in view: 300 wide in a window of 200 gives x = -100, while a
    // shorter text stays at 0.
    m_editBox->setPosition({std::min(0.f, m_window->width() - m_editBox->width()), m_window->height() / 2});
}

bool TalkLayer::confirm(std::string_view text) {
    // Nothing to confirm, so the layer stays open and the caller learns it from the result.
    if (text.empty()) return false;
    setString(text);
    onDetermine();
    return true;
}

void TalkLayer::onDetermine() {
    // Once the layer is leaving, a further finish confirms nothing.
    if (m_onConfirmed && !m_leaving) m_onConfirmed(*m_editBox);
    disappear(kSlideSeconds);
}

void TalkLayer::backKeyPressed() {
    disappear(kSlideSeconds);
}

void TalkLayer::disappear(float seconds) {
    // Set before the keyboard closes, so an onFinished raised by closing it ends here. The first
    // call wins.
    if (std::exchange(m_leaving, true)) return;
    m_editBox->closeKeyboard();
    // One bar height beyond the upper edge, so the bar is out of sight before it is removed.
    const Point aboveWindow{m_bar->position().x, windowSize().height + m_bar->height()};
    m_bar->run(act::sequence(act::moveTo(seconds, aboveWindow), act::call([this] { removeSelf(); })));
}

void TalkLayer::removeSelf() {
    // Called before the removal, which may release this layer and the callback with it.
    if (m_onClosed) m_onClosed();
    removeFromParent();
}
