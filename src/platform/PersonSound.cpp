/*
 * Picks the recording for a player's action by the sex of whoever has the seat, unless the saved
 * settings switch voices off.
 */
#include "platform/PersonSound.h"

#include "common/config/SaveDataManger.h"
#include "common/sound/CSoundConfig.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

namespace {

int sexAt(int seat) {
    const PlayerData* player = clientState().getPlayer(seat);
    // Without a player the sex is unknown; without a platform profile the player's own record
    // decides.
    if (!player) return stVornUserBaseData::kUnknownSex;
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    if (seat == clientState().getSelfSeat()) return platform->GetVornMainUserData()->sex;
    const stVornUserData* user = platform->GetVornUserData(player->platformID);
    return user ? user->sex : player->sex;
}

}  // namespace

void Utilities::PlayPersonSound(enumPersonSound type, int seat) {
    if (!SaveDataManger::sharedSaveDataManger()->isPeopleSoundOpen()) return;
    playSound(CSoundConfig::sharedSoundConfig()->GetPersonSound(type, sexAt(seat)));
}
