// One row of the chat records: the speaker's head and what they said, a line or an emoticon. The player's own rows
// lie on the right, everybody else's on the left. A tap on the head opens the speaker's profile.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "table/chat/SoundInfo.h"
#include "ui/base/Screen.h"

/// Who said a row's words.
struct ChatSpeaker {
    std::string picture;   ///< Shown until the speaker's head arrives.
    std::string photoUrl;  ///< The speaker's photo on the platform, fetched when known.
    bool isSelf = false;
    std::string userId;  ///< The platform id.
    std::string name;
};

class GameTalkRecord : public View {
public:
    static constexpr float kLeastHeight = 115;

    /// `head` is a picture until the speaker's own arrives; `userId` the speaker's platform id. The row is as wide as
    /// the page, so that the player's own rows lie at its right edge.
    GameTalkRecord(const ChatSpeaker& speaker, float width);

    void setTxt(std::string_view text);
    void setFace(int faceId);
    void setSound(engine::Ref<SOUNDINFO> sound);
    void onEventDone(Event id, const EventData& data) override;
    const std::string& userId() const { return m_strUserId; }
    bool isSelf() const { return m_isSelf; }

private:
    void onHead() const;
    void showHead(std::string_view headId);
    float headWidth() const { return m_head->width(); }
    /// The centre of the head: near the left edge for others, near the right for the player.
    float headX() const;

    engine::Ref<engine::Button> m_head;
    engine::Ref<engine::Sprite> m_photo;
    engine::Ref<engine::Label> m_name;
    std::string m_strUserId;
    bool m_isSelf;
};
