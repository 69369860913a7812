/*
 * Works out a thrown prop's charm from the current room: baseAmount picks a stake by play mode,
 * amount multiplies it for some kinds, and text adds sign and format. The client state is read at
 * each call, so the result follows a change of room.
 */
#include "table/props/PropCharm.h"

#include <algorithm>

#include "common/text/Money.h"
#include "state/DataManager.h"
#include "table/GamePlayMode.h"

namespace propCharm {

namespace {

constexpr std::int64_t kLeastAtCash = 50;
constexpr int kTimesForKissAndEgg = 5;

std::int64_t baseAmount() {
    const DataManager& state = clientState();
    switch (playModeOf(state.roomInfo().roomType)) {
        case GamePlayMode::SitAndGo: return state.getSngData(state.getSngInfo().sngID).nNeedChip / 100;
        case GamePlayMode::MultiTable: {
            const Game_Mtt_Data* match = state.getMttData(state.currentMatchId);
            // A match that is not known gives 0.
            return match ? match->nTipChip : 0;
        }
        // A small blind of 20 is raised to 50, so a flower counts 50 and a kiss 250; a blind of
        // 100 gives 100 and 500.
        default: return std::max<std::int64_t>(state.roomInfo().smallBlind, kLeastAtCash);
    }
}

}  // namespace

std::int64_t amount(DESKTOPEFFECTTYPE kind) {
    const bool isFive = kind == DESKTOPEFFECTTYPE::Kiss || kind == DESKTOPEFFECTTYPE::Egg;
    return baseAmount() * (isFive ? kTimesForKissAndEgg : 1);
}

std::string text(DESKTOPEFFECTTYPE kind, int digits) {
    const bool gives = kind == DESKTOPEFFECTTYPE::Flower || kind == DESKTOPEFFECTTYPE::Kiss;
    return (gives ? "+" : "-") + Utilities::GetMoneyString(amount(kind), digits);
}

}  // namespace propCharm
