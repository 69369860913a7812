// One row of the chat records: the speaker's head and what they said, a line or an emoticon. The player's own rows
// lie on the right, everybody else's on the left. A tap on the head opens the speaker's profile.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "table/chat/SoundInfo.h"
#include "ui/base/Screen.h"

class GameTalkRecord : public View {
public:
    static constexpr float kLeastHeight = 115;

    /// `head` is a picture until the speaker's own arrives; `userId` the speaker's platform id. The row is as wide as
    /// the page, so that the player's own rows lie at its right edge.
    GameTalkRecord(std::string_view head, bool isSelf, std::string userId, std::string_view name, float width);

    void setTxt(std::string_view text);
    void setFace(int faceId);
    void setSound(engine::Ref<SOUNDINFO> sound);
    void onEventDone(Event id, const EventData& data) override;
    const std::string& userId() const { return m_strUserId; }
    bool isSelf() const { return m_isSelf; }

private:
    void onHead() const;
    float headWidth() const { return m_head->width(); }
    /// The centre of the head: near the left edge for others, near the right for the player.
    float headX() const;

    engine::Ref<engine::Button> m_head;
    engine::Ref<engine::Label> m_name;
    std::string m_strUserId;
    bool m_isSelf;
};
