// A button with a background, a title and a title colour for each of its states.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class Button : public Control {
public:
    /// What a state leaves unset is taken from Normal.
    enum class State { Normal, Pressed, Disabled, Selected };

    /// As large as its picture, until it is given a size.
    explicit Button(std::string_view picture = "", std::string_view title = "");

    /// For all states.
    void setTitle(std::string_view title);
    void setTitle(std::string_view title, State state);
    void setTitleColor(Color color, State state = State::Normal);
    void setPicture(std::string_view picture, State state = State::Normal);
    /// Trades pictures and title colours; each button keeps its titles.
    void swapLookWith(Button& other);
    Label* titleLabel() const { return m_title; }
    NineSliceSprite* background() const { return m_background; }

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    State state() const;
    /// How much the button shrinks or grows under the finger.
    void setPressedScale(float scale) { m_pressedScale = scale; }

    void onTap(std::function<void()> listener) { on(ControlEvent::TouchUpInside, std::move(listener)); }

    void visit(Renderer& renderer, const DrawState& parent) override;
    std::string_view shownText() const override { return m_title->text(); }
    std::string_view pictureName() const override { return m_background->pictureName(); }

protected:
    void stateChanged() override;
    void resized() override;

private:
    struct Look {
        std::optional<std::string> picture;
        std::optional<std::string> title;
        std::optional<Color> titleColor;
    };

    Look& lookOf(State state) { return m_looks[static_cast<std::size_t>(state)]; }

    std::array<Look, 4> m_looks;
    Ref<NineSliceSprite> m_background = make<NineSliceSprite>();
    Ref<Label> m_title = make<Label>();
    float m_pressedScale = 0.96f;
    bool m_selected = false;
};

}  // namespace engine
