// Which tutorial steps and one-time hints the player has still to see.
#pragma once

#include <cstdint>

/// Whether the notices that wait for the main menu may be shown.
enum class MainMenuReplay {
    Held = 0,        ///< The tutorial is on offer.
    HintToShow = 1,  ///< The offer is answered; the hint that follows it has not been closed.
    Free = 2,
};

class GuideStore {
public:
    /// The tutorial state of a player who has closed its last dialog.
    static constexpr std::uint8_t kTutorialFinished = 2;

    /// The hint that points at the first own hole cards after the tutorial was offered.
    struct HoleCardHint {
        bool pending = false;
        bool firstNoticeShown = true;
    };

    /// Holds the waiting notices back and arms the hole-card hint.
    void onTutorialOffered() {
        mainMenuReplay = MainMenuReplay::Held;
        holeCardHint = {.pending = true, .firstNoticeShown = false};
    }

    MainMenuReplay mainMenuReplay = MainMenuReplay::Free;
    HoleCardHint holeCardHint;
    std::uint8_t tutorialState = 0;
    bool tutorialStartedFromHelp = false;
    bool hallTipSeen = true;
    /// The player was advised to try the master room, and the next hand there earns a reward.
    bool goMasterAdvised = false;
};
