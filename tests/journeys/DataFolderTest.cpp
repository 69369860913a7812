// Whatever state the data folder is in, the game runs.
#include "engine/io/Files.h"
#include "support/Journey.h"
#include "support/LogWatch.h"

using engine::Files;

namespace {

using DataFolder = Journey;

TEST_F(DataFolder, DamagedSettingsGiveALogLineAndTheDefaults) {
    Files::write(Files::writableFolder() + "store.json", "{\"gamesound_volume\": \"9\xFF");
    logIn();

    EXPECT_TRUE(LogWatch::contains("store.json is damaged"));
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.5f);
}

TEST_F(DataFolder, OneThatCannotBeWrittenGivesALogLineAndAPlayableHand) {
    const std::string file = Files::writableFolder() + "a file";
    Files::write(file, "");
    Files::setWritableFolder(file + "/data");  // Not even the superuser can make that.

    sitDown({.opponents = {{.seat = 2}}});
    waitForSettlement();
    driver.step(10);

    EXPECT_TRUE(LogWatch::contains("cannot write"));
    EXPECT_NE(table().playerSeat(), standin::kNoSeat);
}

}  // namespace
