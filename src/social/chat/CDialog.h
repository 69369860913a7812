// One row of the older private-chat panel: the speaker's head and a speech bubble, or a face, or a system line.
#pragma once

#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "ui/text/RichText.h"

class CDialog : public engine::Node {
public:
    enum Kind { FromFriend = 0, FromPlayer = 1, System = 3 };
    static constexpr float kRowHeight = 115;

    /// `kind` as in Kind; another kind shows the head on the left and the text without a bubble.
    void setTxt(std::string_view headUrl, std::string_view text, int kind);
    float getHeight() const { return m_height; }

    engine::Sprite& head() const { return *m_head; }
    engine::NineSliceSprite* leftBubble() const { return m_left; }
    engine::NineSliceSprite* rightBubble() const { return m_right; }
    RichText& text() const { return *m_text; }

private:
    /// Puts a face in place of the bubble when the text names one.
    void parseFace(std::string_view text, int kind);
    void fitBubble(engine::NineSliceSprite& bubble, bool mirrored);

    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::NineSliceSprite> m_left;
    engine::Ref<engine::NineSliceSprite> m_right;
    engine::Ref<RichText> m_text;
    float m_height = kRowHeight;
};
