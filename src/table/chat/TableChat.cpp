/*
 * Sends the player's lines, phrases, emoticons and voice messages, and writes what the table
 * receives into the records page of the dialog. Typed lines and phrases pass isSpaced() and then
 * stamp m_lLastChatTime. A recording starts in onSoundMeter() and ends in finishRecording(), which
 * is reached by the release, the end of a touch, the dialog or the time limit. Events enter at
 * onEventDone(), which hands each message to a method that finds the speaker and appends a row; a
 * voice message also gets a bubble at the seat.
 */
#include "table/chat/TableChat.h"

#include <filesystem>
#include "common/Routes.h"
#include "common/config/SaveDataManger.h"
#include "common/device/System.h"
#include "common/sound/CSoundConfig.h"
#include "common/text/TalkKeyWordFilter.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "table/chat/CDialogPanelViewEx.h"
#include "table/chat/FaceList.h"
#include "table/chat/SoundMeter.h"
#include "table/chat/SoundTalkFrame.h"
#include "table/desk/DesktopLayer.h"
#include "table/seat/PlayerStatusNode.h"
#include "table/shared/ChatVoice.h"
#include "ui/dialogs/MyToast.h"

namespace {

/// The seat byte of a room's dealer who speaks without a seat.
constexpr std::uint8_t kDealerSeat = 'c';
// Phrase numbers run from 1 to this one; a received number outside that range is taken as a typed
// line.
constexpr int kLastPhrase = 15;
constexpr int kPickerOrder = 2;
/// The picker's corner, over the emoticon button.
constexpr engine::Point kPickerCorner{40, 84};
constexpr std::string_view kTooFast = "发送速度过快！";
// The counter is redrawn ten times a second, and the time limit is checked at the same rate.
constexpr float kVoiceStep = 0.1f;
/// A recording shorter than this is not sent.
constexpr float kShortestSeconds = 0.5f;

/// Every "%" becomes the full-width sign, which the server does not take for a format.
std::string widenPercents(std::string_view text) {
    std::string wide;
    // The reserve covers the text as it stands. A replaced sign takes 3 bytes instead of 1, so
    // "50%" grows from 3 bytes to 5.
    wide.reserve(text.size());
    for (const char c : text) {
        if (c == '%') {
            wide.append("％");
        } else {
            wide.push_back(c);
        }
    }
    return wide;
}

std::string headOf(const PlayerData& player, bool isSelf) {
    if (isSelf) return "head_bg_self.png";
    return player.sex != 0 ? "photo_girl.png" : "photo_boy.png";
}

/// The platform's photo of the speaker, when the platform has told of them.
std::string photoOf(std::string_view platformId, bool isSelf) {
    auto* platform = CVornGenerate::sharedVornGenerate();
    const stVornUserBaseData* user = isSelf ? static_cast<const stVornUserBaseData*>(platform->GetVornMainUserData())
                                            : platform->GetVornUserData(platformId);
    return user ? user->getHeadImageUrl() : "";
}

ChatSpeaker speakerOf(const PlayerData& player, bool isSelf, bool withPhoto) {
    return {.picture = headOf(player, isSelf),
            .photoUrl = withPhoto ? photoOf(player.platformID, isSelf) : "",
            .isSelf = isSelf,
            .userId = player.platformID,
            .name = player.nickName};
}

// What the platform knows of a person goes before what the table says; the table's value serves
// for somebody the platform has no data of.
int sexOf(const PlayerData& player, bool isSelf) {
    auto* platform = CVornGenerate::sharedVornGenerate();
    if (isSelf) return platform->GetVornMainUserData()->sex;
    if (const stVornUserData* user = platform->GetVornUserData(player.platformID)) return user->sex;
    return player.sex;
}

}  // namespace

// The layout is loaded first because showDealerControls() uses m_chatNode, which bind() ties to
// it. The dialog receives this object as its owner while the constructor still runs, so it must
// not call back during its own construction.
TableChat::TableChat(engine::Node& table) : m_table(table) {
    s_current = this;
    loadLayout("sound_meter");
    showDealerControls();
    m_dialog = engine::make<TalkDialog>(*this);
    table.addChild(m_dialog);
    // Asked before the controls and taking nothing from them: any touch that ends lets go of the voice button.
    enableTouches({.priority = engine::kControlPriority - 1, .swallows = false});
}

// Accepting the touch is what brings its end to touchEnded().
bool TableChat::touchBegan(const engine::Touch&) {
    return true;
}

void TableChat::touchEnded(const engine::Touch&) {
    finishRecording();
}

// The comparison is strict: after a send at 100, a try at 102 is refused and one at 103 passes.
// Typed lines and phrases share the one time stamp, so either holds back the other.
bool TableChat::isSpaced() const {
    if (System::getCurrTime() > m_lLastChatTime + kSpacingSeconds) return true;
    MyToast::sendeToast(kTooFast);
    return false;
}

// A seated player may speak. Without a seat, isHG() alone is not enough: the player's id must also
// be that of the dealer of this very room.
bool TableChat::maySpeak() const {
    if (clientState().getSelfPlayer()) return true;
    const Proto::CharID self = clientState().role().charID;
    return clientState().isHG(self) && clientState().getHgByRoomID(clientState().roomInfo().roomID).charID == self;
}

// These controls are for a dealer without a seat; sitting down hides them even from the dealer.
void TableChat::showDealerControls() {
    m_chatNode->setVisible(!clientState().getSelfPlayer() && maySpeak());
}

void TableChat::onChat() {
    m_dialog->show();
}

void TableChat::onEmotion() {
    if (m_dialog->isVisible()) return;
    // The picker belongs to the table and not to this object, so its callback holds a weak handle:
    // a choice made after this object is gone does nothing.
    const auto picker = FaceList::create([weak = engine::Weak<TableChat>(this)](int id) {
        if (weak) weak->sendFace(id);
    });
    picker->setPosition(kPickerCorner);
    m_table.addChild(picker, kPickerOrder);
}

// A null label sends what stands in the text field; any other label is a former line, cut to its
// first 30 characters. An empty text, or one from somebody who may not speak, is not sent, but the
// dialog still closes and the spacing starts anew.
void TableChat::sendText(const std::string* label) {
    if (!isSpaced()) return;
    const std::string raw = label ? std::string(engine::utf8::first(*label, kLabelCharacters))
                                  : Veziv::UI::TextFiled::getIntance()->getText();
    const std::string text = TalkKeyWordFilter::getIntance()->filter(raw);
    if (!clientState().getSelfPlayer()) engine::log::info("getSelfPlayer sendText");
    if (!text.empty() && maySpeak()) {
        Proto::stChat chat;
        chat.roomID = clientState().roomInfo().roomID;
        chat.seatID =
            clientState().getSelfPlayer() ? static_cast<std::uint8_t>(clientState().getSelfSeat()) : kDealerSeat;
        const std::string wide = widenPercents(text);
        // The cut comes after the widening, because that can lengthen the text. The fixed part of
        // the request counts toward the limit, so the text gets only what sizeof(Proto::stChat)
        // leaves.
        const std::string_view sent = engine::utf8::fit(wide, kLongestRequest - sizeof(Proto::stChat));
        SendRoomServerData(Proto::packText(chat, sent));
        SaveDataManger::sharedSaveDataManger()->saveChatRecord(sent);
    }
    m_dialog->hide();
    m_lLastChatTime = System::getCurrTime();
}

// Only the number travels; recordLine() turns it into words on arrival.
void TableChat::sendShortCut(int number) {
    if (!isSpaced()) return;
    Proto::stChat chat;
    chat.roomID = clientState().roomInfo().roomID;
    chat.seatID = static_cast<std::uint8_t>(clientState().getSelfSeat());
    chat.phrase = static_cast<std::uint8_t>(number);
    SendRoomServerData(chat);
    m_dialog->hide();
    m_lLastChatTime = System::getCurrTime();
}

// A face needs a seat, so a dealer without one can send text but no faces.
void TableChat::sendFace(int id) {
    if (!clientState().getSelfPlayer()) return;
    Proto::stEmoticon face;
    face.roomID = clientState().roomInfo().roomID;
    face.seatID = static_cast<std::uint8_t>(clientState().getSelfSeat());
    face.index = static_cast<std::uint16_t>(id);
    SendRoomServerData(face);
}

void TableChat::talkDialogDisappear() {
    if (!m_dialog->getShowType()) m_dialog->hide();
}

void TableChat::endRecording() {
    onSoundMeter(false);
}

void TableChat::bind(LayoutBindings& layout) {
    layout.member("chatNode", m_chatNode);
    layout.handler("onHGchat", [this] { onChat(); });
    layout.member("soundMeterStateBack", m_soundMeterStateBack);
    layout.member("soundStatus", m_soundStatus);
    layout.member("voicetime", m_voicetime);
}

void TableChat::onSoundMeter(bool pressed) {
    if (!pressed) return finishRecording();
    if (!clientState().getSelfPlayer()) return MyToast::sendeToast("必须坐下才能使用语音！");
    SoundMeter* recorder = SoundMeter::getInstance();
    if (m_recording || recorder->isStart()) return;
    static int s_recordings = 0;
    // The number gives each recording of this run its own file, so earlier messages keep theirs.
    // It starts again at 1 in the next run, when a file of that name may be left over; hence the
    // removal before the start. A failure to remove is ignored.
    const std::string path = fmt::format("{}/{}_sound.aac", engine::Files::writableFolder(), ++s_recordings);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    recorder->start(path);
    m_recording = true;
    m_fading = false;
    m_soundStatus->setPicture("soundStatusEnable.png");
    m_voicetime->setVisible(true);
    m_voicetime->setOpacity(255);
    m_voicetime->setText("0\"");
    m_soundStatus->setOpacity(255);
    // The fade of a previous recording that was too short may still be running. Unless it is
    // stopped, its last step would hide the panel in the middle of this recording. The fade also
    // lowers the opacity, which is why that is set back to 255.
    m_soundMeterStateBack->stopAllActions();
    m_soundMeterStateBack->setVisible(true);
    m_soundMeterStateBack->setOpacity(255);
    timers().every("SoundMeterSchedule", kVoiceStep, [this] { SoundMeterSchedule(); });
}

void TableChat::SoundMeterSchedule() {
    const int seconds = SoundMeter::getInstance()->getCurrentTime();
    // The limit itself is still allowed; a count above it ends the recording, and the message is
    // then sent as on a release.
    if (seconds > SoundMeter::kLongestSeconds) return finishRecording();
    m_voicetime->setText(fmt::format("{}\"", seconds));
}

void TableChat::finishRecording() {
    // The flag is cleared before anything else, so that a second call finds nothing to do. Second
    // calls are normal: the button's release and the end of the touch both lead here, and
    // m_dialog->hide() below comes back through endRecording().
    if (!std::exchange(m_recording, false)) return;
    timers().cancel("SoundMeterSchedule");
    SoundMeter* recorder = SoundMeter::getInstance();
    const engine::Ref<SOUNDINFO> sound = recorder->stop();
    // A recording of 0.4 seconds is dropped and one of 0.5 is sent. For a dropped one the picture
    // changes and the panel fades for a second before hideSoundStatusIcon() hides it.
    if (!sound || sound->fDuration < kShortestSeconds) {
        m_soundStatus->setPicture("soundStatusDisable.png");
        if (m_fading) return;
        recorder->interrupt();
        m_fading = true;
        m_soundMeterStateBack->setVisible(true);
        m_soundMeterStateBack->stopAllActions();
        using namespace engine::act;
        m_soundMeterStateBack->run(sequence(fadeOut(1), call([this] { hideSoundStatusIcon(); })));
        return;
    }
    m_voicetime->setVisible(false);
    m_soundMeterStateBack->setVisible(false);
    // The player may have lost the seat while speaking; then the message is neither uploaded nor
    // shown.
    const PlayerData* self = clientState().getSelfPlayer();
    if (!self) return MyToast::sendeToast("你已经不在座位！");
    recorder->upLoad();
    // The player's own message is shown here at once, since recordVoice() skips messages that
    // carry the player's own id.
    showVoice(clientState().getSelfSeat(), sound, true, *self);
    m_dialog->hide();
}

void TableChat::hideSoundStatusIcon() {
    m_soundMeterStateBack->setVisible(false);
    m_fading = false;
}

void TableChat::exited() {
    // The microphone stops with the table, and nothing is sent.
    if (std::exchange(m_recording, false)) {
        timers().cancel("SoundMeterSchedule");
        SoundMeter::getInstance()->interrupt();
    }
    View::exited();
}

// The row in the records is added in any case, the bubble only when the desk has a node for the
// seat. Both are given the same message object, so it may be moved away only at its last use, in
// the bubble.
void TableChat::showVoice(int seat, engine::Ref<SOUNDINFO> sound, bool isSelf, const PlayerData& player) {
    m_dialog->records().appendSound(speakerOf(player, isSelf, true), sound);
    DesktopLayer* desk = DesktopLayer::current();
    PlayerStatusNode* node = desk ? desk->getPlayerStatusNode(desk->getPosForSeat(seat)) : nullptr;
    if (!node) return;
    const auto bubble = engine::make<SoundTalkFrame>();
    bubble->setSoundInfo(std::move(sound));
    node->showSoundChat(bubble, desk->faceDownBoxes(desk->getPosForSeat(seat)));
}

void TableChat::recordVoice(const EventData& data) {
    const auto* voice = data.as<Proto::stVoice>();
    if (!voice) return;
    const std::string name(voice->fileName.view());
    if (!SoundTalkFrame::isSafeName(name))
        return engine::log::warning("a voice message with the name {:?} is dropped", name);
    auto sound = engine::make<SOUNDINFO>();
    sound->fDuration = static_cast<float>(voice->seconds);
    sound->strSoundName = name;
    sound->nFormat = voice->format;
    const PlayerData* player = clientState().getPlayer(voice->seatID);
    // The voice of a seat that has no player now is dropped, because there is nobody to name in
    // the row. The player's own message was already shown by finishRecording().
    if (!player || voice->charID == clientState().role().charID) return;
    showVoice(voice->seatID, std::move(sound), false, *player);
}

// Adds a line for a speaker known by platform id instead of by seat. Somebody the platform has no
// data of gets no row.
void TableChat::addChatRecord(std::string_view platformId, std::string_view text) {
    auto* platform = CVornGenerate::sharedVornGenerate();
    const bool isSelf = platform->IsMySelf(platformId);
    const stVornUserBaseData* user = isSelf ? static_cast<const stVornUserBaseData*>(platform->GetVornMainUserData())
                                            : platform->GetVornUserData(platformId);
    if (!user) return;
    m_dialog->records().appendATxt({.picture = isSelf ? "head_bg_self.png" : "photo_boy.png",
                                    .photoUrl = user->getHeadImageUrl(),
                                    .isSelf = isSelf,
                                    .userId = std::string(platformId),
                                    .name = user->nickname},
                                   text);
}

void TableChat::recordLine(const EventData& data) {
    const auto* line = data.as<ChatLine>();
    if (!line) return;
    const PlayerData* player = clientState().getPlayer((*line)->seatID);
    if (!player) return;
    const bool isSelf = (*line)->seatID == clientState().getSelfSeat();
    // Phrase 3 gives the wording of item 3 for the speaker's sex; 0 or 16 falls outside the range
    // and gives the text that the line carries.
    const int phrase = (*line)->phrase;
    const std::string text =
        phrase >= 1 && phrase <= kLastPhrase
            ? CSoundConfig::sharedSoundConfig()->GetShortcutChatItem(phrase, sexOf(*player, isSelf)).string
            : std::string(line->text());
    // A line comes without the speaker's photo; the head arrives by itself.
    m_dialog->records().appendATxt(speakerOf(*player, isSelf, false), text);
}

void TableChat::recordFace(const EventData& data) {
    const auto* face = data.as<Proto::stEmoticon>();
    if (!face) return;
    const PlayerData* player = clientState().getPlayer(face->seatID);
    if (!player) return;
    const bool isSelf = face->seatID == clientState().getSelfSeat();
    m_dialog->records().appendFace(speakerOf(*player, isSelf, true), face->index);
}

void TableChat::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::ChatLineReceived: return recordLine(data);
        case Event::EmoticonReceived: return recordFace(data);
        case Event::VoiceMessageReceived: return recordVoice(data);
        case Event::PlayerStoodUp:
            // When somebody else stands up, getSelfPlayer() is still set and the dialog stays
            // open. The controls are worked out again afterwards, since a dealer who has left the
            // seat may go on speaking.
            if (!clientState().getSelfPlayer() && m_dialog->isVisible()) m_dialog->hide();
            return showDealerControls();
        case Event::PlayerSatDown:
        case Event::TableInfoReceived: return showDealerControls();
        default: break;
    }
}
