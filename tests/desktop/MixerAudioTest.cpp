/*
 * Plays real files through the mixer, with and without an audio device, and checks effect ids and
 * logged errors.
 */
#include "desktop/MixerAudio.h"

#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/TestWorld.h"

namespace {

std::string someSound() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(TestWorld::buildFolder() + "/bundle")) {
        if (file.path().extension() == ".ogg" && file.file_size() < 20'000) return file.path();
    }
    return "";
}

TEST(MixerAudio, PlaysTheBundleAndFreesAChannelWhenAnEffectIsStopped) {
    // SDL reads the driver's name when audio is opened, so it must be set before the mixer is
    // made.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::string sound = someSound();
    MixerAudio audio;
    audio.playMusic(sound, true);
    // The effect loops so that it keeps its channel; the loop below can then fill all the others
    // until 0 is returned.
    const MixerAudio::EffectId first = audio.playEffect(sound, true);
    ASSERT_NE(first, 0);
    EXPECT_FALSE(LogWatch::contains("cannot play"));

    while (audio.playEffect(sound, true) != 0) continue;
    audio.stopEffect(first);
    // Ids grow and are not used again, so an old id cannot stop the effect that took over its
    // channel.
    EXPECT_GT(audio.playEffect(sound, true), first);
    audio.stopEffect(first);  // Its channel belongs to another effect now.
    EXPECT_EQ(audio.playEffect(sound, true), 0);

    audio.playMusic("/no/such.ogg", false);
    EXPECT_TRUE(LogWatch::contains("cannot play /no/such.ogg"));
}

TEST(MixerAudio, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", true);
    MixerAudio audio;
    audio.playMusic(someSound(), true);
    EXPECT_EQ(audio.playEffect(someSound(), false), 0);
    EXPECT_TRUE(LogWatch::contains("without sound"));
}

}  // namespace
