/*
 * Builds a row in two steps. The constructor makes the head and the name, then one call of setTxt,
 * setFace or setSound fixes the height, places both and adds the content; a second call would add
 * more content on top of the first. The head starts as the speaker's stock picture, may be covered
 * by a downloaded photo, and gives way to the game's own head, either known at once or brought
 * later by an event.
 */
#include "table/chat/GameTalkRecord.h"

#include "common/Routes.h"
#include "common/text/PictureNames.h"
#include "engine/core/Utf8.h"
#include "net/CDownLoadFile.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/features/WebRecords.h"
#include "table/chat/Face.h"
#include "table/chat/SoundTalkFrame.h"
#include "table/shared/KnownHeads.h"

using namespace engine;

namespace {

constexpr float kHeadSize = 72;
constexpr float kOthersHeadX = 55;
/// From the right edge.
constexpr float kOwnHeadInset = 52;
constexpr float kTextWidth = 270;
constexpr Size kBubblePadding{55, 30};
constexpr float kFontSize = 20;
constexpr std::string_view kPhotoMask = "Images/commons/mySelfheadmagesmall.png";
/// "face_" and one or two digits: the line is an emoticon picture.
bool isFaceText(std::string_view text) {
    // Tests the length and prefix only, so "face_7" and "face_12" pass, but so does "face_ab";
    // setTxt therefore also checks that the picture exists.
    return (text.size() == 6 || text.size() == 7) && text.starts_with("face_");
}

}  // namespace

GameTalkRecord::GameTalkRecord(const ChatSpeaker& speaker, float width)
    : m_strUserId(speaker.userId), m_isSelf(speaker.isSelf) {
    // A provisional height; the content setters replace it.
    setSize({width, kLeastHeight});
    m_head = make<Button>(speaker.picture);
    m_head->setSize({kHeadSize, kHeadSize});
    m_head->setName("recordHead");
    m_head->onTap([this] { onHead(); });
    addChild(m_head);
    if (!speaker.photoUrl.empty()) {
        // Shows the stock picture until the download replaces it.
        m_photo = make<Sprite>(speaker.picture);
        m_photo->setSize(m_head->size());
        m_photo->setPosition(m_head->size().center());
        m_head->addChild(m_photo);
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(speaker.photoUrl, m_photo, kPhotoMask);
    }
    m_name = make<Label>(speaker.name, 16);
    m_name->setColor({246, 241, 228});
    addChild(m_name);
    // Without an id no head can be looked up or asked for, so the row keeps the picture it has.
    if (m_strUserId.empty()) return;
    // A seated speaker's head is known from his seat, and every line would otherwise ask for it again.
    if (const std::string* head = knownHeads::of(m_strUserId)) {
        showHead(*head);
    } else {
        ChannelManager::getIntance()->getDeskHeadPhp(m_strUserId);
    }
}

float GameTalkRecord::headX() const {
    return m_isSelf ? width() - kOwnHeadInset : kOthersHeadX;
}

void GameTalkRecord::onEventDone(Event id, const EventData& data) {
    if (id != Event::HeadPictureAnswered) return;
    const auto* head = data.as<HeadData>();
    // The event reaches rows of other speakers too. The test for an empty id keeps a row without
    // one from matching an answer without one.
    if (head && !head->vornid.empty() && head->vornid == m_strUserId) showHead(head->faceid);
}

void GameTalkRecord::showHead(std::string_view headId) {
    // The game's own head takes the place of the platform's photo, as it does at the seat.
    if (m_photo) m_photo->setVisible(false);
    // Kept and set again, so that the new picture's own dimensions do not change the head's size.
    const Size size = m_head->size();
    m_head->setPicture(Tools::smallHeadPicture(headId));
    m_head->setSize(size);
}

void GameTalkRecord::onHead() const {
    auto* platform = CVornGenerate::sharedVornGenerate();
    if (m_strUserId.empty()) return;
    if (platform->IsMySelf(m_strUserId)) return routes().account.openOwnProfile();
    // Somebody whose user data the platform does not hold has no profile to open, and the tap does
    // nothing.
    if (platform->GetVornUserData(m_strUserId)) routes().account.openProfile(m_strUserId);
}

void GameTalkRecord::setTxt(std::string_view text) {
    const float x = headX();
    Node* content = nullptr;
    Size contentSize;
    // A typed line such as "face_99" that has no picture falls through and is shown as plain text.
    if (isFaceText(text) && Sprite::exists(fmt::format("{}.png", text))) {
        const auto face = make<Sprite>(fmt::format("{}.png", text));
        contentSize = face->size();
        content = face;
        addChild(face);
    } else {
        const auto label = make<Label>(text, kFontSize);
        label->setColor({0, 0, 0});
        // Wrapped at the full width first, since only then can the width really used be measured.
        // That width is rounded up below, as a fraction too little could break the line once more.
        label->setWrapWidth(kTextWidth);
        label->setAlign(Align::Left);
        // A short line gets a bubble of its own size.
        label->setWrapWidth(std::ceil(label->textSize().width));
        const auto bubble = make<NineSliceSprite>(m_isSelf ? "mailsys_dailogbar2.png" : "mailsys_dailogbar1.png");
        bubble->setSize({label->width() + kBubblePadding.width, label->height() + kBubblePadding.height});
        bubble->addChild(label);
        label->setPosition(bubble->size().center());
        contentSize = bubble->size();
        content = bubble;
        addChild(bubble);
    }
    // Leaves 30 for the space above and below: content 100 high makes a row of 130, while 60 stays
    // at the least height of 115.
    const float height = std::max(kLeastHeight, contentSize.height + 30);
    setSize({width(), height});
    // Head and name hang from the top edge, so they stay beside the first line of a tall bubble.
    // In a row of 115 the head's centre is at 69 and the name at 23.
    m_head->setPosition({x, height - kHeadSize / 2 - 10});
    m_name->setPosition({x, height - kHeadSize - 20});
    // Own content is held by its right edge and grows to the left, others' by its left edge. In a
    // row 600 wide, own content ends at 548 - 36 - 12 = 500 and others' begins at 55 + 36 + 12 =
    // 103.
    content->setAnchor({m_isSelf ? 1.0f : 0.0f, 1});
    content->setPosition({m_isSelf ? x - kHeadSize / 2 - 12 : x + kHeadSize / 2 + 12, height - 10});
}

void GameTalkRecord::setSound(engine::Ref<SOUNDINFO> sound) {
    setSize({width(), 105});
    const float x = headX();
    m_head->setPosition({x, 105 - kHeadSize / 2 - 10});
    m_name->setPosition({x, 105 - kHeadSize - 20});
    const auto bubble = make<SoundTalkFrame>();
    // Must come before setSoundInfo, which would otherwise start the timer that takes the bubble
    // away; in the records it stays.
    bubble->setAutoRemove(false);
    bubble->setSoundInfo(std::move(sound));
    if (!m_isSelf) bubble->setLeft();
    // The bubble is placed by its left edge, so its width is taken off for the player's own rows.
    bubble->setPosition({m_isSelf ? x - kHeadSize / 2 - 12 - bubble->width() : x + kHeadSize / 2 + 12, 35});
    addChild(bubble);
}

void GameTalkRecord::setFace(int faceId) {
    setSize({width(), 105});
    const float x = headX();
    m_head->setPosition({x, 105 - kHeadSize / 2 - 10});
    m_name->setPosition({x, 105 - kHeadSize - 20});
    // An unknown id leaves a row with head and name but no emoticon.
    if (faceId < 0 || faceId >= Face::kCount) return;
    const auto face = make<Sprite>(Face::pictureOf(faceId));
    face->setAnchor({m_isSelf ? 1.0f : 0.0f, 1});
    face->setPosition({m_isSelf ? x - kHeadSize / 2 - 12 : x + kHeadSize / 2 + 12, 95});
    addChild(face);
}
