// The word beside a seat that tells what its player last did.
#pragma once

#include "common/events/Event.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/QxLayoutReader.h"

class ActionBubble {
public:
    /// Whether the event tells of a fold, check, call, raise or all-in.
    static bool isAction(Event event);

    void bind(LayoutBindings& layout);
    void setOnLeft(bool isOnLeft) { m_isOnLeft = isOnLeft; }
    bool isOnLeft() const { return m_isOnLeft; }
    engine::Point position() const { return sprite().position(); }
    /// Where a chat line of the seat starts, in the window.
    engine::Point speechPoint() const;

    void show(Event action, bool animate);
    void hide();
    /// Hides it after a second.
    void PlayChatOutAnimation();

private:
    engine::Sprite& sprite() const { return m_isOnLeft ? *m_left : *m_right; }

    engine::Ref<engine::Sprite> m_left;
    engine::Ref<engine::Sprite> m_right;
    bool m_isOnLeft = true;
};
