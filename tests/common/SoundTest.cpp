/*
 * Plays sounds through the game's helpers into a recording audio and checks which files start, and
 * when. Effects pass through several gates: a limit per short window, a pause after the return
 * from the background, the active flag and the player's settings. Other tests look straight into
 * the sound config for voices and quick phrases, and make sure that finding them allocates
 * nothing. The helpers keep their state in shared objects, and time moves only when a test runs
 * the timers or sets the clock.
 */
#include "common/config/SaveDataManger.h"
#include "common/device/Application.h"
#include "common/events/EventManager.h"
#include "common/sound/CSoundConfig.h"
#include "engine/core/Clock.h"
#include "platform/PersonSound.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/ClickSound.h"
#include "state/DataManager.h"
#include "support/CountedNew.h"
#include "support/RecordingAudio.h"
#include "support/TestWorld.h"

using testing::ElementsAre;
using testing::StartsWith;

class Sound : public testing::Test {
protected:
    /// How many of that many effects start.
    std::size_t play(int effects) {
        // Only this batch is counted, so effects of earlier calls are dropped first.
        audio.effects.clear();
        while (effects-- > 0) Utilities::PlayCloseBtnClickSound();
        return audio.effects.size();
    }

    RecordingAudio audio;
};

TEST_F(Sound, AtMostThreeEffectsStartInAWindow) {
    EXPECT_EQ(play(5), 3u);
    // The three allowed starts come back once the window has passed. The timers must run for that,
    // since no real time is waited for.
    TestWorld::runTimers(0.35f);
    EXPECT_EQ(play(5), 3u);
}

TEST_F(Sound, EffectsWaitThreeSecondsAfterTheBackgroundButMusicDoesNot) {
    play(1);
    postEvent(Event::EnteredBackground);
    postEvent(Event::EnteredForeground);
    // 2.8 seconds after the return an effect is still held back; with the 0.3 below it is 3.1
    // seconds and plays again. Music asked for in between starts at once.
    TestWorld::runTimers(2.8f);
    EXPECT_EQ(play(1), 0u);
    Utilities::PlayBackGroundSound(enumBackGroundSound::Table, true);
    EXPECT_EQ(audio.music, "table.ogg");
    TestWorld::runTimers(0.3f);
    EXPECT_EQ(play(1), 1u);

    // The active flag blocks effects by itself, even with the pause over.
    Utilities::s_bApplicationActive = false;
    EXPECT_EQ(play(1), 0u);
}

TEST_F(Sound, TheClockPicksAmongAlternatives) {
    // The same second gives the same file twice, and the next second gives the other one.
    for (const int second : {10, 10, 11}) {
        engine::Clock::set(second);
        Utilities::PlayCommonSound(enumCommonSound::ChipsMove);
    }
    EXPECT_THAT(audio.effects, ElementsAre("chips_short.ogg", "chips_short.ogg", "chips_long.ogg"));
}

// A player's voice is chosen among its files by the clock as he acts, in a frame of play.
TEST_F(Sound, AVoiceIsFoundWithoutAllocating) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    // The shared config is made at its first use, so it has to be fetched before the count is
    // taken or its loading would be counted too.
    const CSoundConfig& config = *CSoundConfig::sharedSoundConfig();
    SaveDataManger::sharedSaveDataManger();  // Made at its first use, as the config is.
    const long before = countedNew::allocations;
    std::size_t found = 0;
    // Six successive seconds let the clock choose differently among the files of a voice. Only
    // names that are not empty are counted, so 6 seconds, 6 types and 2 sexes must give 72.
    for (int second = 0; second < 6; ++second) {
        engine::Clock::set(second);
        for (int type = 1; type <= static_cast<int>(enumPersonSound::Fold); ++type) {
            for (const int sex : {0, 1})
                found += !config.GetPersonSound(static_cast<enumPersonSound>(type), sex).empty();
        }
    }
    EXPECT_EQ(countedNew::allocations - before, 0);
    EXPECT_EQ(found, 6 * 6 * 2);
}

// A peer's quick phrase is spoken in the frame that brings it.
TEST_F(Sound, APhrasesRecordingIsFoundWithoutAllocating) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    const CSoundConfig& config = *CSoundConfig::sharedSoundConfig();
    std::size_t phrases = 0, found = 0;
    const long before = countedNew::allocations;
    for (const int sex : {0, 1, 2}) {
        const int count = static_cast<int>(config.GetShortcutChatItemSound(sex).size());
        for (int index = 1; index <= count; ++index, ++phrases) {
            const ShortcutChatItemInfo& phrase = config.GetShortcutChatItem(index, sex);
            // The stored path must already end with the sound's name and have something before it.
            // A caller can then use it as it is, without joining strings in the frame.
            found += phrase.path.ends_with(phrase.sound) && phrase.path.size() > phrase.sound.size();
        }
    }
    EXPECT_EQ(countedNew::allocations - before, 0);
    // With empty lists the next check would hold as 0 == 0, so at least one phrase is required.
    EXPECT_GT(phrases, 0u);
    EXPECT_EQ(found, phrases);
}

TEST_F(Sound, APickedCardReplacesOneClick) {
    // The waiting id is used up by the first click; the second click has its ordinary sound again.
    clientState().m_nClickSoundId = static_cast<int>(enumCommonSound::CardPicked);
    Utilities::PlayCommonButtonClickSound();
    Utilities::PlayCommonButtonClickSound();
    EXPECT_THAT(audio.effects, ElementsAre("pick_card.ogg", "click.ogg"));
}

TEST_F(Sound, AVoiceFollowsThePlatformProfileBeforeTheSeat) {
    clientState().addPlayer({.platformID = "vorn1001", .sex = 0, .seatID = 3});
    Utilities::PlayPersonSound(enumPersonSound::Call, 3);
    // The seat says sex 0 and gives the man's voice. Once a profile exists for the same platform
    // id, its sex 1 wins. The third call comes after voices are switched off and adds no effect,
    // so two remain.
    CVornGenerate::sharedVornGenerate()->AddVornUserData("vorn1001")->sex = 1;
    Utilities::PlayPersonSound(enumPersonSound::Call, 3);
    SaveDataManger::sharedSaveDataManger()->savePeopleSoundOpen(false);
    Utilities::PlayPersonSound(enumPersonSound::Call, 3);
    EXPECT_THAT(audio.effects, ElementsAre(StartsWith("zh_man_4"), StartsWith("zh_woman_4")));
}

TEST_F(Sound, APeersPhraseNumberOutsideTheListIsEmpty) {
    const CSoundConfig* config = CSoundConfig::sharedSoundConfig();
    const int count = static_cast<int>(config->GetShortcutChatItemSound(1).size());
    EXPECT_NE(config->GetShortcutChatItem(count, 1).string, "");
    // Phrases are numbered from 1 to count. A number from a peer may be anything, so both sides of
    // that range must give an empty phrase.
    for (const int index : {-1, 0, count + 1}) EXPECT_EQ(config->GetShortcutChatItem(index, 1).string, "");
    // Sex 0 shares the recordings of sex 2, not those of sex 1.
    EXPECT_EQ(config->GetShortcutChatItem(1, 0).sound, config->GetShortcutChatItem(1, 2).sound);
    EXPECT_NE(config->GetShortcutChatItem(1, 0).sound, config->GetShortcutChatItem(1, 1).sound);
}
