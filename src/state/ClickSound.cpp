/*
 * Plays the stored click sound and first puts ButtonClick back for the next click; any id but
 * CardPicked plays ButtonClick.
 */
#include "state/ClickSound.h"

#include "common/sound/Sounds.h"
#include "state/DataManager.h"

void Utilities::PlayCommonButtonClickSound() {
    using enum enumCommonSound;
    const int next = std::exchange(clientState().m_nClickSoundId, static_cast<int>(ButtonClick));
    PlayCommonSound(next == static_cast<int>(CardPicked) ? CardPicked : ButtonClick);
}
