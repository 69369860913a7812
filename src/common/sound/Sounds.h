// The ids of the game's sounds, and the shortcuts through which the screens play them.
// The button click is in state/ClickSound.h and the players' voices in platform/PersonSound.h.
#pragma once

#include <string>

enum class enumBackGroundSound {
    Lobby = 2,
    Table = 3,
    Splash = 4,
    SlotMachine = 5,
};

enum class enumCommonSound {
    ButtonClick = 1,
    CloseButton = 2,
    SliderMoved = 3,
    OtherPlayerWins = 6,
    OwnWin = 7,
    SliderAllIn = 8,
    Countdown = 9,
    Shutter = 10,
    HoleCardDealt = 11,
    TurnStarts = 12,
    LevelUp = 13,
    CommunityCardDealt = 14,
    ChipsMove = 15,
    WinRibbon = 16,
    ChipRain = 17,
    CardPicked = 18,
    SlotSpin = 19,
    SlotStop = 20,
    SlotWin = 21,
    SlotCollect = 22,
    FlowerLands = 40,
    RockLands = 41,
    KissLands = 42,
    EggLands = 43,
};

enum class enumPersonSound {
    Check = 1,
    AllIn = 2,
    Bet = 3,
    Call = 4,
    Raise = 5,
    Fold = 6,
};

namespace Utilities {

/// Plays an effect, unless the app is not in front or too many have just started. 0 when it does not play.
int playSound(const std::string& file);
void PlayCommonSound(enumCommonSound id);
void PlayCloseBtnClickSound();
void PlayTrackWhellSound();
void PlayBackGroundSound(enumBackGroundSound id, bool loop);
/// Vibrates when the player allows it.
void PlayShake();

}  // namespace Utilities
