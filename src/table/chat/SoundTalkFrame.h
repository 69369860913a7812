// The bubble of a voice message, beside the speaker's seat or in a row of the records. A tap fetches the message
// once, and plays it while the music pauses and the seconds count; starting one message stops every other.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "table/chat/SoundInfo.h"
#include "ui/base/Screen.h"

class SoundTalkFrame : public View {
public:
    /// A seat's bubble goes after this long unless it plays.
    static constexpr float kSeatSeconds = 10;

    /// The address of a stored message on the voice server.
    static std::string urlOf(const SOUNDINFO& sound);
    /// The name is another player's: it goes into an address and a file name.
    static bool isSafeName(std::string_view name);

    SoundTalkFrame();
    ~SoundTalkFrame() override;

    void setSoundInfo(engine::Ref<SOUNDINFO> sound);
    /// Mirrored, for the others' rows.
    void setLeft();
    void setAutoRemove(bool autoRemove) { m_bAutoRemove = autoRemove; }
    void play();
    void stopPlay();
    bool isPlaying() const { return m_bPlaying; }

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    void exited() override;
    void remove();
    void step(float seconds);
    void save(std::string_view body);
    void showSeconds(float seconds);

    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::Sprite> m_icon;
    engine::Ref<engine::Label> m_seconds;
    engine::Ref<SOUNDINFO> m_sound;
    float m_played = 0;
    int m_effect = 0;
    bool m_bPlaying = false;
    bool m_bAutoRemove = true;
};
