/*
 * Shows a message in a bubble and hides it by a timer. m_state tells showMsg whether to play the
 * entrance, break off a running exit or just change the text.
 */
#include "ui/widgets/HintLayer.h"

#include "engine/action/Actions.h"

using namespace engine;

HintLayer::HintLayer(std::function<void()> onHidden)
    : m_bubble(add<NineSliceSprite>("gamehall_hint.png")),
      m_label(m_bubble->add<Label>("", 28)),
      m_onHidden(std::move(onHidden)) {
    m_bubble->setOpacity(0);
}

void HintLayer::showMsg(std::string_view text) {
    constexpr float kPadding = 48;
    m_label->setText(text);
    m_bubble->setSize({std::max(m_bubble->pictureSize().width, m_label->width() + kPadding), m_bubble->height()});
    m_label->setPosition(m_bubble->size().center() + Point{0, 5});

    if (m_state == State::Hidden) showStartAction();
    // Stopping the exit halfway also drops its final call to hideOver, so m_onHidden is not called
    // for it. Opacity and scale must then be put back by hand.
    if (m_state == State::Hiding) {
        m_bubble->stopAllActions();
        m_bubble->setOpacity(255);
        m_bubble->setScale(1);
    }
    m_state = State::Showing;
    // The two seconds run from here, so they include the entrance's delay.
    timers().after("hide", 2, [this] { hideAction(); });
}

void HintLayer::showStartAction() {
    m_bubble->setScale(0.7f);
    m_bubble->run(act::sequence(act::delay(0.3f), act::spawn(act::fadeIn(0.3f), act::scaleTo(0.2f, 1))));
}

void HintLayer::hideAction() {
    m_state = State::Hiding;
    m_bubble->run(
        act::sequence(act::spawn(act::fadeOut(0.2f), act::scaleTo(0.3f, 0.7f)), act::call([this] { hideOver(); })));
}

void HintLayer::hideOver() {
    m_state = State::Hidden;
    if (m_onHidden) m_onHidden();
}
