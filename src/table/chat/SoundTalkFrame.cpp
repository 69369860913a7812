/*
 * Shows a voice message as a bubble and plays it on a tap. If its file is not on the device, play
 * only asks the server for it; the answer arrives in onEventDone, save decodes and stores it, and
 * play is called again. Bubbles announce when they begin, so that another one still playing stops.
 * With m_bAutoRemove the bubble leaves after a time or after playing, otherwise it stays and can
 * be played again.
 */
#include "table/chat/SoundTalkFrame.h"

#include <mbedtls/base64.h>

#include "common/config/ServerUrls.h"
#include "common/sound/Sounds.h"
#include "common/text/CUrlEncode.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/host/Audio.h"
#include "engine/io/Files.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr Point kIconAt{25, 7};
constexpr Point kSecondsAt{60, 16};
constexpr float kStepSeconds = 0.3f;
constexpr float kPulseSeconds = 0.6f;
/// A touch that moves further than this along an axis does not play.
constexpr float kTapSlop = 15;

std::string_view extensionOf(std::uint8_t format) {
    switch (format) {
        case SOUNDINFO::kMp3: return ".mp3";
        case SOUNDINFO::kAac: return ".aac";
        default: return ".mp4";
    }
}

}  // namespace

std::string SoundTalkFrame::urlOf(const SOUNDINFO& sound) {
    // Serves both for the request and for recognising its answer, so the two must be built alike.
    return getVoiceUrl() + "radio/" + CUrlEncode::PathEncode(sound.strSoundName);
}

bool SoundTalkFrame::isSafeName(std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != name.npos || name.find("..") != name.npos) return false;
    // The cast matters where char is signed: bytes of UTF-8 text above 0x7F would be negative
    // there and count as control characters.
    return std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

SoundTalkFrame::SoundTalkFrame() {
    m_picture = make<Sprite>("soundPlayButtonNomal.png");
    m_picture->setAnchor({0, 0});
    addChild(m_picture);
    setSize(m_picture->size());
    m_icon = make<Sprite>("soundPlayButtonNomalIcon.png");
    m_icon->setAnchor({0, 0});
    m_icon->setPosition(kIconAt);
    addChild(m_icon);
    setName("voiceBubble");
    // It follows every touch, to see whether it ends on the bubble, and takes none from what lies beneath.
    enableTouches({.swallows = false});
}

SoundTalkFrame::~SoundTalkFrame() = default;

void SoundTalkFrame::setSoundInfo(Ref<SOUNDINFO> sound) {
    // The label is made once; a later call only changes its text.
    if (!m_seconds) {
        m_seconds = make<Label>("", 20);
        m_seconds->setColor({58, 36, 4});
        m_seconds->setAnchor({0, 0});
        m_seconds->setPosition(kSecondsAt);
        addChild(m_seconds);
    }
    m_sound = std::move(sound);
    showSeconds(m_sound->fDuration);
    // m_bAutoRemove is read here, so it has to be set before this call.
    if (m_bAutoRemove) timers().after("remove", kSeatSeconds, [this] { remove(); });
}

void SoundTalkFrame::setLeft() {
    // Mirrored about its anchor, which moves to the right edge so that the turned picture still
    // covers the same place.
    m_picture->setScale(-1, 1);
    m_picture->setAnchor({1, 0});
}

void SoundTalkFrame::showSeconds(float seconds) {
    m_seconds->setText(fmt::format("{}\"", static_cast<int>(seconds)));
}

bool SoundTalkFrame::touchBegan(const Touch&) {
    return isVisible() && !m_bPlaying;
}

void SoundTalkFrame::touchEnded(const Touch& touch) {
    // Asked again, because playing may have begun between the touch and its end.
    if (m_bPlaying || !m_sound) return;
    // Keeps a drag of the list from playing a message. Each axis counts by itself: 14 across and
    // 14 up still plays, 16 across does not.
    const Point moved = touch.location - touch.start;
    if (std::abs(moved.x) > kTapSlop || std::abs(moved.y) > kTapSlop) return;
    const Point corner = toWorld({});
    if (Rect{corner.x, corner.y, width() * 2, height() * 2}.contains(touch.location)) play();
}

void SoundTalkFrame::play() {
    if (m_sound->strFileName.empty()) {
        CHttpHandle::shareHttpHandle()->sendGetData(urlOf(*m_sound), HttpTag::kVoiceDownload);
        return;
    }
    // Goes out before the music is paused: a bubble that stops because of it resumes the music,
    // which would undo a pause made earlier.
    postEvent(Event::VoiceMessagePlaying, static_cast<const SoundTalkFrame*>(this));
    Audio::shared().pauseMusic();
    log::info("soundInfo->play {}:", m_sound->strFileName);
    m_effect = Utilities::playSound(m_sound->strFileName);
    m_played = 0;
    timers().every("step", kStepSeconds, [this] { step(kStepSeconds); });
    m_icon->run(act::forever(act::sequence(act::fadeOut(kPulseSeconds), act::fadeIn(kPulseSeconds))));
    m_bPlaying = true;
}

void SoundTalkFrame::step(float seconds) {
    m_played += seconds;
    showSeconds(m_played);
    // Allows a second beyond the stated length, which is in whole seconds. A message of 3 ends at
    // the step that passes 4, the fourteenth, at 4.2.
    if (m_played <= m_sound->fDuration + 1) return;
    if (!m_bAutoRemove) return stopPlay();
    stopPlay();
    setVisible(false);
    removeFromParent();
}

void SoundTalkFrame::stopPlay() {
    if (m_sound) showSeconds(m_sound->fDuration);
    // The handle is cleared as it is used, so a repeated call does not stop an effect twice.
    if (m_effect != 0) Audio::shared().stopEffect(std::exchange(m_effect, 0));
    timers().cancel("step");
    // Also called for a bubble that is not playing, when it leaves the screen; that one must not
    // start music it did not pause.
    if (m_bPlaying) Audio::shared().resumeMusic();
    m_icon->stopAllActions();
    // The pulse may have been stopped halfway through a fade.
    m_icon->setOpacity(255);
    m_bPlaying = false;
}

void SoundTalkFrame::remove() {
    // The time at the seat ran out during playback; step takes the bubble away when the message
    // ends.
    if (m_bPlaying) return;
    if (m_bAutoRemove) {
        setVisible(false);
        removeFromParent();
    }
}

void SoundTalkFrame::exited() {
    // A bubble that goes while it plays, replaced or pushed out or with its table, gives the music back.
    stopPlay();
    View::exited();
}

void SoundTalkFrame::save(std::string_view body) {
    const std::string text = CUrlEncode::FileDecode(body);
    // Four characters hold three bytes, so 400 characters get room for 303; the true length is set
    // after decoding.
    std::string bytes(text.size() * 3 / 4 + 3, '\0');
    std::size_t length = 0;
    const int error = mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &length,
                                            reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (error != 0) {
        log::warning("nerr:{}", error);
        return MyToast::sendeToast("语音解码失败");
    }
    bytes.resize(length);
    // A sound named "abc" in AAC is stored as sound_abc.aac in the writable folder.
    const std::string path =
        fmt::format("{}/sound_{}{}", Files::writableFolder(), m_sound->strSoundName, extensionOf(m_sound->nFormat));
    // Only a whole file counts as fetched; otherwise the next tap asks again.
    if (!Files::write(path, bytes)) return log::warning("open sound file fail");
    m_sound->strFileName = path;
    log::info("sound save Path:{}", path);
    // The download was started by a tap, so the message plays as soon as it is stored.
    play();
}

void SoundTalkFrame::onEventDone(Event id, const EventData& data) {
    if (id == Event::VoiceMessagePlaying) {
        // The bubble's own announcement reaches it too and must not stop it.
        if (data.as<SoundTalkFrame>() != this && m_bPlaying) stopPlay();
    } else if (id == Event::VoiceMessageDownloaded) {
        const auto* answer = data.as<HttpAnswer>();
        // Each bubble sees each download, so the address decides whose it is. An empty answer
        // leaves the file name empty, and the next tap asks again.
        if (!answer || !m_sound || answer->url != urlOf(*m_sound) || answer->body().empty()) return;
        // Another bubble with the same SOUNDINFO may have stored the file already; then it is only
        // played.
        if (m_sound->strFileName.empty())
            save(answer->body());
        else
            play();
    }
}
