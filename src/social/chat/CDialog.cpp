/*
 * Builds one chat row from a head picture, a bubble and the text over it, with the side and colour
 * chosen by kind. setTxt creates the parts, lets fitBubble stretch the bubble round the text and
 * note the height it needs, then sizes the row. At the end parseFace may replace bubble and text
 * with a face picture.
 */
#include "social/chat/CDialog.h"

#include "net/CDownLoadFile.h"

namespace {

constexpr engine::Point kLeftHead{52, -52}, kRightHead{550, -52};
constexpr engine::Point kLeftBubble{125, -20}, kRightBubble{487, -20};
constexpr engine::Size kBubbleRoom{55, 50};
constexpr engine::Size kBubbleStart{200, 70};
constexpr float kTextWidth = 360;
constexpr float kTextSize = 20;
constexpr float kBelowBubble = 15;
constexpr float kRowStretch = 1.2f;
constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall2.png";

engine::Ref<engine::NineSliceSprite> bubble(std::string_view picture) {
    const auto sprite = engine::make<engine::NineSliceSprite>(picture);
    sprite->setSize(kBubbleStart);
    sprite->setAnchor({0, 1});
    return sprite;
}

}  // namespace

void CDialog::setTxt(std::string_view headUrl, std::string_view text, int kind) {
    m_head = add<engine::Sprite>();
    m_head->setPosition(kLeftHead);
    if (headUrl.empty()) {
        m_head->setPicture("addFriend_head.png");
    } else {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(headUrl, m_head, kHeadMask);
    }
    if (kind == FromFriend) {
        m_left = bubble("mailsys_dailogbar1.png");
        addChild(m_left);
    } else if (kind == FromPlayer || kind == System) {
        m_right = bubble("mailsys_dailogbar2.png");
        // Flipped about its left anchor, the bubble extends to the left of its position, which is
        // why fitBubble subtracts half the width for it.
        m_right->setScale(-1, 1);
        m_right->setVisible(false);
        addChild(m_right);
    }
    const TextType run(kTextSize, "Arial", std::string(text), kind == System ? engine::kWhite : engine::kBlack);
    m_text = RichText::create(std::span(&run, 1), {kTextWidth, 0}, engine::Align::Left);
    m_text->setAnchor({0.5f, 0.5f});
    addChild(m_text);

    switch (kind) {
        case FromFriend:
            m_left->setPosition(kLeftBubble);
            fitBubble(*m_left, false);
            break;
        case FromPlayer:
            m_right->setVisible(true);
            m_head->setPosition(kRightHead);
            m_right->setPosition(kRightBubble);
            fitBubble(*m_right, true);
            break;
        // The bubble stays hidden, but is still fitted, because that places the text and measures
        // the row.
        case System:
            m_head->setVisible(false);
            m_head->setPosition(kRightHead);
            m_right->setPosition(kRightBubble);
            fitBubble(*m_right, true);
            break;
        default: m_text->setPosition(kLeftBubble); break;
    }
    // Stretches the measured height: a bubble 100 high, if above kRowHeight, gives 115 and then a
    // row of 138.
    m_height = std::floor(m_height * kRowStretch);
    setSize({width(), m_height});
    // Needs the final position of the text, so it follows the layout.
    parseFace(text, kind);
}

void CDialog::fitBubble(engine::NineSliceSprite& bubble, bool mirrored) {
    bubble.setSize({m_text->width() + kBubbleRoom.width, m_text->height() + kBubbleRoom.height});
    const float dx = mirrored ? -bubble.width() / 2 : bubble.width() / 2;
    m_text->setPosition({std::floor(bubble.position().x + dx), std::floor(bubble.position().y - bubble.height() / 2)});
    // A lower bubble leaves m_height as it was.
    if (bubble.height() > kRowHeight) m_height = bubble.height() + kBelowBubble;
}

void CDialog::parseFace(std::string_view text, int kind) {
    // Leaves one or two characters after the prefix, as in face_1 or face_12.
    if ((text.size() != 6 && text.size() != 7) || !text.starts_with("face_")) return;
    const std::string frame = std::string(text) + ".png";
    // A code without a picture stays visible as ordinary text.
    if (!engine::Sprite::exists(frame)) return;
    auto* face = add<engine::Sprite>(frame);
    const float left = kind == FromFriend ? 50 : 0;
    face->setPosition(m_text->position() + engine::Point{face->width() / 2 - left, face->height() / 2 + 5});
    // Which bubble exists depends on kind, and an unknown kind has neither.
    if (m_left) m_left->setVisible(false);
    if (m_right) m_right->setVisible(false);
    m_text->setVisible(false);
}
