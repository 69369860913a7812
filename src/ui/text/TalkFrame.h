// A speech bubble that fits its text, pops up when it enters the stage and removes itself four seconds later.
#pragma once

#include "engine/nodes/NineSliceSprite.h"
#include "ui/text/RichText.h"

class TalkFrame : public engine::Node {
public:
    /// Where the bubble grows to from its position; its tail points the other way.
    enum class Direction { Right, Left, Up, Down, Centered };

    struct Look {
        std::string_view picture = "chat_bubble.png";
        float fontSize = 18;
        engine::Size padding{24, 16};
    };

    /// The text wraps at the width of `size`.
    static engine::Ref<TalkFrame> create(engine::Size size, std::string_view text, Direction direction);

    TalkFrame(engine::Size size, std::string_view text, Direction direction, const Look& look);

    void reset(engine::Size size, std::string_view text, Direction direction);
    void setDeriction(Direction direction);
    void setBgColor(engine::Color color) { m_bubble->setColor(color); }
    /// Colours the text again, and every later text; pictures among the text keep their own colours.
    void setTextColor(engine::Color color);
    void removeSelf() { removeFromParent(); }

    std::string_view shownText() const override { return m_text->shownText(); }

protected:
    virtual void setAction();

private:
    void entered() override { setAction(); }

    Look m_look;
    engine::Color m_textColor = engine::kWhite;
    engine::Size m_wrap;
    Direction m_direction = Direction::Right;
    engine::Ref<engine::NineSliceSprite> m_bubble;
    engine::Ref<RichText> m_text = engine::make<RichText>();
};
