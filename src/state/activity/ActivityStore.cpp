/*
 * Merges the rewards from the configuration file with the server's word on progress and claims.
 * Card-party items sit in a list of their own and carry their state with them, while hands-played
 * and login items get theirs worked out on demand from the last server counts. Either source may
 * come first for a card-party item, so both addGameActivity and setGameActivityStatus look it up
 * by id before they append one.
 */
#include "state/activity/ActivityStore.h"

#include "common/events/EventManager.h"
#include "state/Records.h"

namespace {

/// The server counts hands in four room types from this one, in two pairs.
constexpr int kFirstCountedRoomType = 3;
constexpr int kCountedRoomTypes = 4;

void takeConfiguration(GameActivityProperty& stored, const GameActivityProperty& item) {
    stored.itemid = item.itemid;
    stored.totalnum = item.totalnum;
    stored.poketype = item.poketype;
    stored.days = item.days;
    stored.pokenum = item.pokenum;
    stored.award_pic = item.award_pic;
    stored.gamerInfoType = item.gamerInfoType;
    stored.explains = item.explains;
}

void takeAwardsLeft(GameActivityProperty& item, std::uint32_t left) {
    if (left != Proto::kAwardsUnchanged) item.leftaward = left;
}

/// An item whose id has no flag can never be claimed.
ActivityStore::Progress progressOf(int id, int count, int target, std::span<const std::uint8_t> claimedFlags) {
    // Flags are stored from id 1 on, so id 3 reads claimedFlags[2], and id 0 has none.
    const bool hasFlag = id >= 1 && id <= std::ssize(claimedFlags);
    const bool claimed = hasFlag && claimedFlags[id - 1] != 0;
    return {count, target, claimed, hasFlag && !claimed && count >= target};
}

}  // namespace

ActivityStore::Items* ActivityStore::getGameActivityVec(const ActivityInfo& activity) {
    // Until the name is set, the empty optional equals no string, so each activity is looked up in
    // the map.
    return activity.name == m_cardPartyName ? &m_cardPartyItems : records::at(m_itemsByActivity, activity.name);
}

void ActivityStore::addGameActivity(const GameActivityProperty& item, const ActivityInfo& activity) {
    const bool isCardParty = activity.name == m_cardPartyName;
    Items& items = isCardParty ? m_cardPartyItems : m_itemsByActivity[activity.name];
    // Outside the card party the same id may occur once for each room type, so both must match
    // there.
    GameActivityProperty* stored = records::find(items, [&](const GameActivityProperty& other) {
        return other.id == item.id && (isCardParty || other.roomtype == item.roomtype);
    });
    if (stored) {
        takeConfiguration(*stored, item);
    } else {
        items.push_back(item);
    }
}

GameActivityProperty* ActivityStore::cardPartyItem(int id) {
    return records::find(m_cardPartyItems, &GameActivityProperty::id, id);
}

void ActivityStore::setGameActivityStatus(int id, std::uint16_t progress, ActivityStatus status,
                                          std::uint32_t leftaward) {
    GameActivityProperty* known = cardPartyItem(id);
    // A new item holds just the id and the server's state until addGameActivity fills in its
    // configuration, and no event goes out for it.
    GameActivityProperty& item = known ? *known : m_cardPartyItems.emplace_back();
    item.id = id;
    item.progress = progress;
    item.status = status;
    takeAwardsLeft(item, leftaward);
    if (known) postEvent(Event::CardPartyItemChanged, known);
}

void ActivityStore::setGameActivityWinners(const Proto::ListView<Proto::stActivityWinners>& winners) {
    GameActivityProperty* item = cardPartyItem(winners->itemID);
    if (!item) return;
    takeAwardsLeft(*item, winners->awardsLeft);
    item->winners.clear();
    for (const Proto::Account& winner : winners) {
        // An account that the report names twice is kept once.
        if (std::ranges::count(item->winners, winner.view()) == 0) item->winners.push_back(winner.str());
    }
}

void ActivityStore::setGameActivityClaimed(int id, std::string_view ownPlatformId) {
    GameActivityProperty* item = cardPartyItem(id);
    if (!item) return;
    // The count is unsigned, so 0 must stay 0 instead of wrapping round, and the marker for an
    // unchanged count is no number to lower.
    if (item->leftaward != 0 && item->leftaward != Proto::kAwardsUnchanged) --item->leftaward;
    item->status = ActivityStatus::Claimed;
    item->winners.emplace_back(ownPlatformId);
    postEvent(Event::CardPartyItemChanged, item);
}

ActivityStore::Progress ActivityStore::getActivityProgress(const GameActivityProperty& item) const {
    if (item.type == ActivityType::LoginDays)
        return progressOf(item.id, m_loginDays.days, item.days, m_loginDays.claimed);

    const bool isCounted = item.type == ActivityType::HandsPlayed && item.roomtype >= kFirstCountedRoomType &&
                           item.roomtype < kFirstCountedRoomType + kCountedRoomTypes;
    // An item that isn't counted shows its target with a count of 0 and can't be claimed.
    if (!isCounted) return {.target = item.playnum};
    const int index = item.roomtype - kFirstCountedRoomType;
    // Room types 3 and 4 share the first pair, 5 and 6 the second: type 5 gives index 2, and so
    // slot 0 of types5And6.
    const Proto::tPlayRounds& pair = index < 2 ? m_handsPlayed.types3And4 : m_handsPlayed.types5And6;
    return progressOf(item.id, pair.rounds[index % 2], item.playnum, pair.claimed[index % 2]);
}

int ActivityStore::claimableActivityCount() const {
    // Card-party items carry a status from the server; for the others it has to be computed.
    auto count = std::ranges::count(m_cardPartyItems, ActivityStatus::Claimable, &GameActivityProperty::status);
    for (const auto& [name, items] : m_itemsByActivity) {
        count += std::ranges::count_if(items, [&](const auto& item) { return getActivityProgress(item).claimable; });
    }
    return static_cast<int>(count);
}
