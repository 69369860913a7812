/*
 * Wraps a text in a bubble picture and plays its appearance and removal. reset() lays out the text
 * first, because the frame's size is the text's size plus the padding, and setDeriction() then
 * fits the bubble to that size. A new text colour runs the same path with the stored wrap size and
 * direction.
 */
#include "ui/text/TalkFrame.h"

#include <array>

#include "engine/action/Actions.h"

using namespace engine;

Ref<TalkFrame> TalkFrame::create(Size size, std::string_view text, Direction direction) {
    return make<TalkFrame>(size, text, direction, Look{});
}

TalkFrame::TalkFrame(Size size, std::string_view text, Direction direction, const Look& look)
    : m_look(look), m_bubble(make<NineSliceSprite>(look.picture)) {
    addChild(m_bubble, -1);
    addChild(m_text);
    reset(size, text, direction);
}

void TalkFrame::setTextColor(Color color) {
    m_textColor = color;
    reset(m_wrap, std::string(shownText()), m_direction);
}

void TalkFrame::reset(Size wrap, std::string_view text, Direction direction) {
    m_wrap = wrap;
    m_direction = direction;
    const TextType run(m_look.fontSize, "", std::string(text), m_textColor);
    m_text->reset({&run, 1}, wrap, Align::Left);
    setSize({m_text->width() + m_look.padding.width, m_text->height() + m_look.padding.height});
    m_text->setPosition(size().center());
    m_bubble->setPosition(size().center());
    setDeriction(direction);
}

void TalkFrame::setDeriction(Direction direction) {
    struct Pose {
        float scaleX;
        float rotation;
        Point anchor;
    };
    // One pose for each Direction, in the order of the enum; at() throws for a value beyond them.
    static constexpr std::array<Pose, 5> kPoses{{
        {-1, 0, {0, 0.5f}},
        {1, 0, {1, 0.5f}},
        {1, 90, {0.5f, 0}},
        {1, 270, {0.5f, 1}},
        {1, 0, {0.5f, 0.5f}},
    }};
    const Pose& pose = kPoses.at(static_cast<std::size_t>(direction));
    m_bubble->setScale(pose.scaleX, 1);
    m_bubble->setRotation(pose.rotation);
    // A bubble turned by a quarter needs its sides swapped: for a frame of 100 by 40 it is made 40
    // by 100 and covers 100 by 40 once turned.
    m_bubble->setSize(pose.rotation == 0 ? size() : Size{height(), width()});
    setAnchor(pose.anchor);
}

void TalkFrame::setAction() {
    // The actions grow from nothing, so scale and opacity must be 0 first. Growing takes 0.3
    // seconds, the rest 3.5 and the last swelling 0.05 + 0.25, about 4.1 in all before the frame
    // removes itself.
    setOpacity(0);
    setScale(0);
    run(act::sequence(
        act::spawn(act::elasticInOut(act::scaleTo(0.3f, 1)), act::fadeIn(0.1f)), act::delay(3.5f),
        act::spawn(act::sequence(act::scaleTo(0.05f, 0.95f), act::scaleTo(0.25f, 1.2f)), act::fadeOut(0.2f)),
        act::removeSelf()));
}
