/*
 * Shows an action word as a picture on one of two sprites, chosen by the side last set. wordFor is
 * both the test for an action and a part of the picture's name, so an event added there works for
 * isAction and show at once.
 */
#include "table/seat/ActionBubble.h"

#include <fmt/format.h>

#include "table/shared/DeskEffects.h"

using namespace engine;

namespace {

std::string_view wordFor(Event event) {
    switch (event) {
        case Event::SeatFolded: return "giveup";
        case Event::SeatChecked: return "check";
        case Event::SeatCalled: return "call";
        case Event::SeatRaised:
        case Event::SeatRaisedNothing: return "raise";
        case Event::SeatWentAllIn: return "allin";
        default: return {};
    }
}

}  // namespace

bool ActionBubble::isAction(Event event) {
    return !wordFor(event).empty();
}

void ActionBubble::bind(LayoutBindings& layout) {
    layout.member("m_chatCallImage_left", m_left);
    layout.member("m_chatCallImage_right", m_right);
}

Point ActionBubble::speechPoint() const {
    // The 20 is taken off in the parent's coordinates, before the conversion, so it scales with
    // the seat.
    return sprite().parent()->toWorld(sprite().position() - Point{0, 20});
}

void ActionBubble::show(Event action, bool animate) {
    // A delayed hide from PlayChatOutAnimation may still be pending and would take the new word
    // away.
    sprite().stopAllActions();
    sprite().setPicture(fmt::format("chat_{}_{}.png", wordFor(action), m_isOnLeft ? "left" : "right"));
    sprite().setScale(1);
    sprite().setVisible(true);
    if (animate) sprite().run(deskEffects::settle());
}

void ActionBubble::hide() {
    sprite().stopAllActions();
    sprite().setVisible(false);
}

void ActionBubble::PlayChatOutAnimation() {
    sprite().stopAllActions();
    if (sprite().isVisible()) sprite().run(act::sequence(act::delay(1), act::hide()));
}
