// An emoticon that pops up at a seat, plays for a moment and removes itself.
#pragma once

#include "engine/nodes/Sprite.h"

class Face : public engine::Sprite {
public:
    static constexpr int kCount = 18;
    /// From the start of its animation to its removal.
    static constexpr float kSeconds = 2.35f;

    /// Null for an id outside 0 to 17.
    static engine::Ref<Face> create(int id);
    /// The picture of an emoticon: its first frame, or its second with `second`.
    static std::string pictureOf(int id, bool second = false);

    explicit Face(int id);
};
