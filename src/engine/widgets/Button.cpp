/*
 * Shows a background and a title whose contents are worked out from a table with one look per
 * state. The setters write to the table and then call stateChanged(), which finds the current
 * state, fills gaps from Normal and passes the result to the two children. Control calls the same
 * method when the button is pressed or enabled, so a change of look belongs there. resized() fits
 * the children to the button, and visit() shrinks only what is drawn.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr float kTitleMargin = 8;
/// Greys out a disabled button that has no picture for that state.
constexpr Color kDisabledTint{140, 140, 140};

/// A state's own text, else the normal state's, without a copy.
std::string_view valueOf(const std::optional<std::string>& own, const std::optional<std::string>& normal) {
    if (own) return *own;
    return normal ? std::string_view(*normal) : std::string_view();
}

}  // namespace

Button::Button(std::string_view picture, std::string_view title) {
    addChild(m_background, -1);
    addChild(m_title, 1);
    setTitle(title);
    setPicture(picture);
}

void Button::setTitle(std::string_view title) {
    // Assigned in place, so that a title set again, as a bar's buttons are each turn, makes no new string.
    std::optional<std::string>& normal = lookOf(State::Normal).title;
    if (!normal || *normal != title) normal = title;
    // Titles given to single states are dropped, or they would go on hiding the new one.
    for (Look& look : m_looks) {
        if (&look.title != &normal) look.title.reset();
    }
    stateChanged();
}

void Button::setTitle(std::string_view title, State state) {
    lookOf(state).title = title;
    stateChanged();
}

void Button::setTitleColor(Color color, State state) {
    lookOf(state).titleColor = color;
    stateChanged();
}

void Button::setPicture(std::string_view picture, State state) {
    lookOf(state).picture = picture;
    if (!picture.empty() && !Sprite::exists(picture)) m_background->setPicture(picture);  // Logs its name now.
    stateChanged();
    // Only a button that still has no size takes the picture's; a size set earlier is kept.
    if (size() == Size{}) setSize(m_background->size());
}

void Button::swapLookWith(Button& other) {
    for (std::size_t i = 0; i < m_looks.size(); ++i) {
        std::swap(m_looks[i].picture, other.m_looks[i].picture);
        std::swap(m_looks[i].titleColor, other.m_looks[i].titleColor);
    }
    // Both buttons must refresh, since what each one shows may have changed hands.
    stateChanged();
    other.stateChanged();
}

void Button::setSelected(bool selected) {
    m_selected = selected;
    stateChanged();
}

// The order sets which look wins. A selected button keeps its Selected look while disabled, and is
// then not greyed out either.
Button::State Button::state() const {
    if (m_selected) return State::Selected;
    if (!isEnabled()) return State::Disabled;
    return isPressed() ? State::Pressed : State::Normal;
}

void Button::stateChanged() {
    const Look& look = lookOf(state());
    const Look& normal = lookOf(State::Normal);
    const std::string_view picture = valueOf(look.picture, normal.picture);
    if (picture != m_background->pictureName()) {
        m_background->setPicture(picture);
        // A new picture is stretched to the button's size. While the button has none, the
        // background keeps its own, which setPicture() then reads.
        if (size() != Size{}) m_background->setSize(size());
    }
    m_background->setColor(state() == State::Disabled && !look.picture ? kDisabledTint : kWhite);
    m_title->setText(valueOf(look.title, normal.title));
    m_title->setColor(look.titleColor.value_or(normal.titleColor.value_or(kWhite)));
}

void Button::resized() {
    m_background->setSize(size());
    m_background->setPosition(size().center());
    m_title->setFitWidth(std::max(0.f, width() - 2 * kTitleMargin));
    m_title->setPosition(size().center());
}

// The scale is applied in the parent's space, around the centre of the button's box, and is not
// stored in the node. For a box from 0 to 100 and a scale of 0.96 the shift is 2, so the centre
// stays put: 50 * 0.96 + 2 = 50.
void Button::visit(Renderer& renderer, const DrawState& parent) {
    if (!isPressed()) return Node::visit(renderer, parent);
    const Point shift = box().center() * (1 - m_pressedScale);
    const Transform aboutCenter{m_pressedScale, 0, 0, m_pressedScale, shift.x, shift.y};
    Node::visit(renderer, {parent.toWorld * aboutCenter, parent.color});
}

}  // namespace engine
