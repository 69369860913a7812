// Voice messages at the table: recording with the voice button, the upload and the announcement, and playing the
// messages of others.
#include <mbedtls/base64.h>

#include <filesystem>

#include "account/profile/OthersInfoLayer.h"
#include "common/Routes.h"
#include "common/text/CUrlEncode.h"
#include "engine/io/Files.h"
#include "journeys/TableJourney.h"
#include "proto/TableExtras.h"
#include "standin/web/Voices.h"
#include "support/LogWatch.h"
#include "table/GamePlayLayer.h"
#include "table/chat/CDialogPanelViewEx.h"
#include "table/chat/SoundTalkFrame.h"
#include "table/chat/TableChat.h"
#include "table/desk/DesktopLayer.h"
#include "table/seat/PlayerStatusNode.h"

namespace {

// Each test starts seated with opponents in seats 2 and 3 and with music playing, and
// audio.musicPaused then tells whether a recording or a message holds the sound. Own messages go
// out through the voice button and are counted twice: as uploads at the web server and as
// announcements at the room server. Messages of others come in through opponentSpeaks, which has
// the room server send one while the recording waits at the web server until a tap fetches it.
class TableVoice : public TableJourney {
protected:
    TableVoice() : TableJourney(1136) {}

    void SetUp() override {
        TableJourney::SetUp();
        sitDown({.capacity = 9, .opponents = {{.seat = 2}, {.seat = 3}}, .waitsForPlayer = false});
        audio.playMusic("table.ogg", true);
        driver.step(1);
    }

    int uploads() const { return static_cast<int>(servers.web().requests("/radio_server.php").size()); }
    std::vector<Bytes> announcements() { return servers.room().requests().of(Proto::stVoice::id); }

    /// A message of an opponent whose recording the voice server holds as the upload gave it.
    void opponentSpeaks(int seat, std::string_view name, std::int32_t seconds = 3) {
        Proto::stVoice voice;
        voice.seatID = static_cast<std::uint8_t>(seat);
        // The character number comes from whoever sits there, so the seat must be taken: 2 or 3 in
        // this fixture.
        voice.charID = table().seat(static_cast<standin::SeatID>(seat)).person->charID;
        voice.seconds = seconds;
        voice.fileName = name;
        servers.room().send(voice);
        // These 0.3 seconds count towards the life of the bubble, which matters to a test that
        // measures it.
        driver.step(0.3);
    }
    /// A seat's voice bubble that does not play.
    static const engine::Node* idleBubble() {
        for (const auto& child : GamePlayLayer::s_pGamePlayLayer->children()) {
            const auto* bubble = dynamic_cast<const SoundTalkFrame*>(child.get());
            if (bubble && !bubble->isPlaying()) return bubble;
        }
        return nullptr;
    }
    static std::string stored(std::string_view bytes) {
        // Base64 turns every 3 bytes, or a rest of them, into 4 characters, and the encoder wants
        // room for a closing zero as well. Four bytes need 8 + 1 and get 12; one byte needs 4 + 1
        // and gets 6.
        std::string text(bytes.size() * 2 + 4, '\0');
        std::size_t length = 0;
        mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &length,
                              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // The length given back leaves out the closing zero, so the cut drops that and the unused
        // rest.
        text.resize(length);
        // As the server keeps it: the "+" of the upload arrived as spaces.
        std::ranges::replace(text, '+', ' ');
        return text;
    }
};

TEST_F(TableVoice, AHeldButtonRecordsUploadsAndAnnouncesOnce) {
    // The announced length is in whole seconds: 3.05 held gives the 3 expected below.
    driver.hold("soundMeterButton", 3.05);
    EXPECT_FALSE(audio.musicPaused) << "the music is back";
    EXPECT_FALSE(audio.effectsPaused);
    waitFor("the announcement", [this] { return !announcements().empty(); });
    // A second upload or announcement gets half a second to turn up, or the two counts of one
    // would prove little.
    driver.step(0.5);
    EXPECT_EQ(uploads(), 1);
    // The copy has a name because the pointer read from it serves several statements; the
    // temporary of announcements() would be gone after the first.
    const auto sent = announcements();
    ASSERT_EQ(sent.size(), 1u);
    const auto* voice = Proto::read<Proto::stVoice>(sent[0]);
    // The unary plus makes a plain number of the message's field, so the macro neither binds to
    // the field nor prints it as a character.
    EXPECT_EQ(+voice->seconds, 3);
    EXPECT_EQ(+voice->format, Proto::stVoice::kAac);
    EXPECT_FALSE(voice->fileName.empty());
    EXPECT_TRUE(driver.find("voiceBubble")) << "the own bubble";
    saveScreen("chat_voice_bubble_1136");
    EXPECT_EQ(::TableChat::s_current->dialog().records().rowCount(), 1) << "the echo adds no second row";

    Proto::stEmoticon face;
    face.seatID = 3;
    face.index = 6;
    // No step follows here: the one inside opponentSpeaks delivers the face and the voice message
    // together.
    servers.room().send(face);
    opponentSpeaks(2, standin::kOpponentVoices[0]);
    press("onChat");
    press("recordButton");
    // One row for the own message, one for the face and one for the opponent's message.
    EXPECT_EQ(::TableChat::s_current->dialog().records().rowCount(), 3);
    saveScreen("chat_records_voice_1136");
}

TEST_F(TableVoice, TheBubblesCoverNoHeadAndNotTheActionBar) {
    driver.hold("soundMeterButton", 2.05);
    waitFor("the own bubble", [this] { return driver.find("voiceBubble") != nullptr; });
    opponentSpeaks(2, standin::kOpponentVoices[0]);
    opponentSpeaks(3, standin::kOpponentVoices[1]);
    DesktopLayer* desk = DesktopLayer::current();
    // The box of this one button stands for the whole bar in the checks below.
    const engine::Rect bar = driver.get("onFold")->worldBox();
    int bubbles = 0;
    for (const auto& child : GamePlayLayer::s_pGamePlayLayer->children()) {
        if (!dynamic_cast<const SoundTalkFrame*>(child.get())) continue;
        ++bubbles;
        const engine::Rect bubble = child->worldBox();
        EXPECT_FALSE(bubble.overlaps(bar));
        // Every bubble is held against all three heads, the speaker's own and those of the others,
        // which makes nine comparisons for three bubbles.
        for (const int seat : {clientState().getSelfSeat(), 2, 3})
            EXPECT_FALSE(bubble.overlaps(desk->getPlayerStatusNode(desk->getPosForSeat(seat))->worldBox()))
                << "the head of seat " << seat;
    }
    // Without this count the loop would pass on a table that shows no bubble at all.
    EXPECT_EQ(bubbles, 3);
}

// The seat on the own seat's left holds its face-down cards on the outer side of its head, where a bubble goes
// first: one that speaks while he plays keeps them in sight, as the right of his head has room.
TEST_F(TableVoice, ABubbleLeavesTheFaceDownCardsOfItsSeatInSight) {
    DesktopLayer* desk = DesktopLayer::current();
    const int position = desk->getPosForSeat(2);
    // The card nodes are named by position and not by seat. With position 2 the names below become
    // m_poker2_1 and m_poker2_2.
    ASSERT_EQ(position, 2) << "beside the own seat";
    waitFor("his face-down cards", [&] { return driver.get(fmt::format("m_poker{}_1", position))->isShowing(); });
    opponentSpeaks(2, standin::kOpponentVoices[0]);
    const engine::Node* bubble = nullptr;
    for (const auto& child : GamePlayLayer::s_pGamePlayLayer->children()) {
        // One seat has spoken, so the last bubble found is also the first.
        if (dynamic_cast<const SoundTalkFrame*>(child.get())) bubble = child.get();
    }
    ASSERT_NE(bubble, nullptr);
    for (const int card : {1, 2}) {
        const std::string name = fmt::format("m_poker{}_{}", position, card);
        EXPECT_FALSE(bubble->worldBox().overlaps(driver.get(name)->worldBox())) << name;
    }
    EXPECT_FALSE(bubble->worldBox().overlaps(desk->getPlayerStatusNode(position)->worldBox())) << "his head";
}

TEST_F(TableVoice, AShortPressShowsTheGreyMicrophoneAndSendsNothing) {
    driver.hold("soundMeterButton", 0.3);
    EXPECT_TRUE(driver.hasPicture("soundStatusDisable.png"));
    // The grey picture stays for a moment after the press; 1.2 seconds later its panel must be
    // gone too.
    driver.step(1.2);
    EXPECT_FALSE(driver.find("soundMeterStateBack"));
    EXPECT_EQ(uploads(), 0);
    EXPECT_FALSE(audio.musicPaused);
}

TEST_F(TableVoice, AHoldPastTenSecondsEndsAtTen) {
    // The route presses without letting go, so the test can look at the label during the hold;
    // driver.hold would release by itself.
    routes().table.holdVoiceButton(true);
    driver.step(5);
    EXPECT_TRUE(audio.musicPaused) << "the music holds while the microphone is on";
    EXPECT_EQ(driver.text("voicetime"), "5\"");
    saveScreen("chat_recording_1136");
    // The hold now stands at 5 + 5.9 = 10.9 seconds and the label still reads 10. At 11.2 it has
    // gone, while the announced length stays 10.
    driver.step(5.9);
    EXPECT_EQ(driver.text("voicetime"), "10\"");
    driver.step(0.3);
    EXPECT_FALSE(driver.find("voicetime")) << "the button lets go by itself";
    EXPECT_FALSE(audio.musicPaused);
    waitFor("the announcement", [this] { return !announcements().empty(); });
    EXPECT_EQ(+Proto::read<Proto::stVoice>(announcements()[0])->seconds, 10);
    // The recording is over by now; this ends the press that the test itself began.
    routes().table.holdVoiceButton(false);
}

TEST_F(TableVoice, AnyTouchThatEndsWhileRecordingLetsGoOfTheButton) {
    routes().table.holdVoiceButton(true);
    driver.step(2);
    // The touch lands away from the button and nothing calls holdVoiceButton(false), so the end of
    // this touch alone must finish and send the recording.
    driver.touch({600, 300});
    EXPECT_FALSE(audio.musicPaused);
    waitFor("the announcement", [this] { return !announcements().empty(); });
    EXPECT_EQ(uploads(), 1);
    EXPECT_EQ(+Proto::read<Proto::stVoice>(announcements()[0])->seconds, 2);
}

TEST_F(TableVoice, ARecorderThatDoesNotStartLeavesTheSoundOn) {
    java.setOutcome("start", JavaStandIn::Outcome::Fails);
    // Two seconds are long enough for a message when the recorder works, so the missing upload
    // comes from the failed start and not from a short press.
    driver.hold("soundMeterButton", 2);
    EXPECT_FALSE(audio.musicPaused);
    EXPECT_FALSE(audio.effectsPaused);
    EXPECT_EQ(uploads(), 0);
    // The second hold shows that a failed start leaves nothing behind that blocks the next
    // recording.
    java.setOutcome("start", JavaStandIn::Outcome::Succeeds);
    driver.hold("soundMeterButton", 2.05);
    waitFor("the upload", [this] { return uploads() == 1; });
}

TEST_F(TableVoice, LeavingTheTableStopsTheMicrophone) {
    routes().table.holdVoiceButton(true);
    driver.step(2);
    ASSERT_TRUE(audio.musicPaused);
    // The button is still held here. Leaving has to stop the recorder once, give the music back
    // and drop the recording without an upload.
    GamePlayLayer::s_pGamePlayLayer->onExitGame();
    waitForScene(SceneType::MainMenu);
    EXPECT_EQ(java.callsOf("stop").size(), 1u);
    EXPECT_FALSE(audio.musicPaused);
    EXPECT_EQ(uploads(), 0);
}

TEST_F(TableVoice, AnOpponentsMessageIsFetchedOnTapAndPlaysWhileTheMusicWaits) {
    // One of the messages that the web server holds for the opponents.
    opponentSpeaks(2, standin::kOpponentVoices[0], 3);
    ASSERT_TRUE(driver.find("voiceBubble"));
    EXPECT_TRUE(driver.hasText("3\""));
    // The stored name is "sound_", the message's file name and ".aac", hence the doubled ending.
    // The file must be missing at this point, as the tap and not the arrival starts the download.
    EXPECT_FALSE(std::filesystem::exists(engine::Files::writableFolder() + "/sound_chime_1.aac.aac"));
    driver.tap("voiceBubble");
    waitFor("the message plays", [this] { return audio.musicPaused; });
    EXPECT_THAT(audio.effects, testing::Contains(testing::HasSubstr("sound_chime_1.aac.aac")));
    EXPECT_EQ(engine::Files::read(engine::Files::writableFolder() + "/sound_chime_1.aac.aac"), standin::chimeAsWave());
    driver.step(1.3);
    EXPECT_TRUE(driver.hasText("1\"")) << "the seconds count as it plays";
    saveScreen("chat_voice_playing_1136");
    // By now at least 1.3 + 3.5 = 4.8 seconds have played, past the 3 + 1 after which a message of
    // three seconds ends.
    driver.step(3.5);
    EXPECT_FALSE(audio.musicPaused) << "it ends once it has played its seconds and one more";
    EXPECT_EQ(servers.web().requests("/radio/chime_1.aac").size(), 1u);
}

TEST_F(TableVoice, ABubbleThatNobodyTapsGoesAfterTenSeconds) {
    opponentSpeaks(2, standin::kOpponentVoices[0]);
    // With the 0.3 seconds inside opponentSpeaks the bubble is 9.8 seconds old here and 10.3 after
    // the next step, one on either side of the limit.
    driver.step(9.5);
    EXPECT_TRUE(driver.find("voiceBubble"));
    driver.step(0.5);
    EXPECT_FALSE(driver.find("voiceBubble"));
}

TEST_F(TableVoice, ABubbleTakesNoTouchFromTheSeats) {
    opponentSpeaks(2, standin::kOpponentVoices[0]);
    ASSERT_TRUE(driver.find("voiceBubble"));
    // The seats share the name onClickHead for their heads, so the search climbs from each such
    // node to the PlayerStatusNode above it and compares the seat there.
    const auto headOfSeat = [this](int seat) -> engine::Node* {
        for (const auto& node : driver.tree()) {
            if (node->name() != "onClickHead") continue;
            for (const engine::Node* up = node; up; up = up->parent()) {
                const auto* status = dynamic_cast<const PlayerStatusNode*>(up);
                if (status && status->getSeat() == seat) return node;
            }
        }
        return nullptr;
    };
    // Seat 2 has the bubble and seat 3 is tapped: the info layer opens only if the touch gets
    // through to the head.
    driver.tap(headOfSeat(3));
    driver.step(1);
    EXPECT_TRUE(driver.findKind<OthersInfoLayer>());
}

TEST_F(TableVoice, AFailedDownloadAsksAgainOnTheNextTap) {
    servers.web().fail("/radio/gone.aac", 404);
    opponentSpeaks(2, "gone.aac");
    driver.tap("voiceBubble");
    driver.step(0.5);
    waitForText("语音获取失败，错误码404");
    servers.web().restore("/radio/gone.aac");
    servers.web().storeVoice("gone.aac", stored("back"));
    driver.tap("voiceBubble");
    waitFor("the message plays", [this] { return audio.musicPaused; });
    // One request that failed and one that succeeded, both from the same bubble.
    EXPECT_EQ(servers.web().requests("/radio/gone.aac").size(), 2u);
}

TEST_F(TableVoice, AFileThatCannotBeWrittenIsFetchedAgainOnTheNextTap) {
    const std::string path = engine::Files::writableFolder() + "/sound_blocked.aac.aac";
    // A folder under the very name of the sound file keeps the file from being written, though the
    // download itself succeeds.
    std::filesystem::create_directories(path);
    servers.web().storeVoice("blocked.aac", stored("sound"));
    opponentSpeaks(2, "blocked.aac");
    driver.tap("voiceBubble");
    driver.step(1);
    EXPECT_FALSE(audio.musicPaused) << "nothing to play";
    // The folder is empty, so a plain remove takes it away and frees the name for the second try.
    std::filesystem::remove(path);
    driver.tap("voiceBubble");
    waitFor("the message plays", [this] { return audio.musicPaused; });
    EXPECT_EQ(servers.web().requests("/radio/blocked.aac").size(), 2u);
}

TEST_F(TableVoice, AMessageThatPlaysWhenTheTableGoesGivesTheMusicBack) {
    servers.web().storeVoice("long.aac", stored("sound"));
    // Nine seconds, so that the message is still playing when the table goes.
    opponentSpeaks(2, "long.aac", 9);
    driver.tap("voiceBubble");
    waitFor("the message plays", [this] { return audio.musicPaused; });
    GamePlayLayer::s_pGamePlayLayer->onExitGame();
    waitForScene(SceneType::MainMenu);
    EXPECT_FALSE(audio.musicPaused);
}

TEST_F(TableVoice, AHostileNameShowsNothingAndWritesNothing) {
    // The names hold path parts, a backslash, nothing, and a control character. The escape in the
    // last one ends before the y, which is no hex digit, so that name has three characters. Each
    // of the four must leave its own line in the log.
    for (const std::string_view name : {"../../settings.json", "a\\b", "", "x\x01y"}) opponentSpeaks(2, name);
    EXPECT_FALSE(driver.find("voiceBubble"));
    EXPECT_EQ(LogWatch::count("is dropped"), 4);
    EXPECT_TRUE(servers.web().requests().empty() || servers.web().requests("/radio/").empty());
}

TEST_F(TableVoice, ANameWithSpacesAndSignsIsAskedForEscaped) {
    const std::string name = "v 1+2#3?.aac";
    servers.web().storeVoice(name, stored("odd"));
    opponentSpeaks(2, name);
    driver.tap("voiceBubble");
    waitFor("the message plays", [this] { return audio.musicPaused; });
    // The space becomes %20, the # %23 and the ? %3F, while the + stays. Bare, a # or ? would end
    // the path and the server would be asked for another file.
    EXPECT_EQ(servers.web().requests("/radio/v%201+2%233%3F.aac").size(), 1u);
}

TEST_F(TableVoice, ASecondMessageStopsTheFirst) {
    servers.web().storeVoice("one.aac", stored("one"));
    servers.web().storeVoice("two.aac", stored("two"));
    opponentSpeaks(2, "one.aac", 5);
    driver.tap("voiceBubble");
    waitFor("the first plays", [this] { return audio.musicPaused; });
    opponentSpeaks(3, "two.aac", 5);
    // Effects may have been stopped earlier, so the test compares with the count before the tap
    // and not with zero.
    const std::size_t stoppedBefore = audio.stoppedEffects.size();
    // Both bubbles bear the same name; the first one plays, so the idle one is the second message.
    driver.tap(idleBubble());
    // Waiting for musicPaused would return at once, as the first message already holds the music.
    // The second file's own name is the sign.
    waitFor("the second plays", [this] { return std::ranges::count(audio.effects, "sound_two.aac.aac") > 0; });
    EXPECT_GT(audio.stoppedEffects.size(), stoppedBefore) << "the first has stopped";
}

}  // namespace
