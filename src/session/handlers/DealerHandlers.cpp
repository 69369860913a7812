/*
 * Copies the dealer lists, gift settings and rankings that the server sends into the client state.
 * Only a ranking is announced with an event, chosen by its type once the rows are stored.
 */
#include "session/handlers/DealerHandlers.h"

#include "common/events/EventManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

namespace handlers {
namespace {

std::optional<Event> eventOf(Proto::DealerRankType type) {
    switch (type) {
        case Proto::DealerRankType::PlayersToday: return Event::PlayerRankingToday;
        case Proto::DealerRankType::DealersToday: return Event::DealerRankingToday;
        case Proto::DealerRankType::PlayersThisMonth: return Event::PlayerRankingThisMonth;
        case Proto::DealerRankType::DealersThisMonth: return Event::DealerRankingThisMonth;
    }
    // The type comes from a message, so it can hold a value that no case covers.
    return std::nullopt;
}

}  // namespace

void onRespstGetDealerRS(const Proto::ListView<Proto::stDealerList>& dealers) {
    int index = 0;
    for (const auto& dealer : dealers) {
        CVornGenerate::sharedVornGenerate()->onRequestUserData(dealer.account.view());
        clientState().pushHg(index++, dealer);
    }
}

void onHeguangRanklistS(const Proto::ListView<Proto::stDealerRank>& ranking) {
    const auto type = ranking->type;
    const auto event = eventOf(type);
    // An unknown type leaves before anything is cleared, so the stored rankings survive it.
    if (!event) return;
    auto& state = clientState();
    // Emptied first because the rows below are appended; a repeated ranking would otherwise pile
    // up.
    state.clearHgRankList(type);
    for (const auto& row : ranking) state.pushHgRankList(row, type);
    state.setOwnHgRank({.rank = ranking->ownRank, .charID = ranking->ownCharID, .chips = ranking->ownChips}, type);
    postEvent(*event, &ranking);
}

void onSyncHgCfgListS(const Proto::ListView<Proto::stDealerConfig>& config) {
    constexpr int kGiftKind = 3;
    constexpr int kPlainTip = 1;
    for (const auto& item : config) {
        // Of the gift entries, key 1 is skipped: kind 3 with key 2 is stored, kind 3 with key 1 is
        // not.
        if (item.kind == kGiftKind && item.key != kPlainTip) clientState().pushHgExpType(item);
    }
}

}  // namespace handlers
