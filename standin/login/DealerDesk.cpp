#include "standin/login/DealerDesk.h"

#include <algorithm>
#include <utility>

#include "proto/Dealer.h"
#include "standin/login/LoginServer.h"
#include "standin/world/World.h"

namespace standin {

using namespace Proto;

namespace {

/// The gift list tells amounts in chips, which the client shows in ten thousands.
constexpr std::uint32_t kChipsPerGiftUnit = 10'000;
constexpr std::uint8_t kGiftKind = 3;
constexpr std::uint16_t kPlainTip = 1;
constexpr std::size_t kRankedPlayers = 8;

struct Gift {
    std::uint16_t value;
    std::uint32_t amount;
};
/// Tips of a yuanbao, a bag, a car and a villa, then a flower's and a kiss's charm.
constexpr Gift kGifts[] = {{10, 99}, {11, 500}, {12, 2'000}, {13, 10'000}, {100, 100}, {101, 1'000}};

bool isHosted(const World& world, const Room& room) {
    const DealerRooms& hosted = world.dealerRooms;
    return room.type == hosted.type && room.kind == RoomKind::Plain &&
           (hosted.smallBlind == 0 || room.stakes.smallBlind == hosted.smallBlind);
}

/// The figure that ranks a player by his tips: a share of what he holds.
std::uint32_t tipsOf(const Person& person) {
    return static_cast<std::uint32_t>(std::min<Chips>(person.chips / 10, UINT32_MAX));
}

hgRankItem rowOf(const Person& person, std::uint16_t rank, std::uint32_t chips) {
    hgRankItem row;
    row.rank = rank;
    row.charID = person.charID;
    row.chips = chips;
    row.name = person.name;
    return row;
}

void tellRanking(LoginServer& server, const World& world, DealerRankType type) {
    const bool ofPlayers = type == DealerRankType::PlayersToday || type == DealerRankType::PlayersThisMonth;
    // A month holds three times a day's tips.
    const std::uint32_t times =
        type == DealerRankType::PlayersThisMonth || type == DealerRankType::DealersThisMonth ? 3 : 1;
    stDealerRank head;
    head.type = type;
    std::vector<hgRankItem> rows;
    if (ofPlayers) {
        std::vector<const Person*> ranked{&world.player};
        for (const Person& regular : regulars()) ranked.push_back(&regular);
        std::ranges::stable_sort(ranked, std::greater(), [](const Person* person) { return tipsOf(*person); });
        for (std::uint16_t rank = 1; const Person* person : ranked) {
            const std::uint32_t tips = tipsOf(*person) * times;
            if (person == &world.player) {
                head.ownRank = rank;
                head.ownCharID = person->charID;
                head.ownChips = tips;
            }
            if (rows.size() < kRankedPlayers) rows.push_back(rowOf(*person, rank, tips));
            ++rank;
        }
    } else {
        const std::uint32_t tips = tipsOf(dealer()) * times;
        rows.push_back(rowOf(dealer(), 1, tips));
        head.ownRank = 1;
        head.ownCharID = dealer().charID;
        head.ownChips = tips;
    }
    head.count = static_cast<std::uint16_t>(rows.size());
    server.send(pack(head, std::span<const hgRankItem>(rows)));
}

void takeGift(LoginServer& server, World& world, const stDealerGiftC& gift) {
    Chips price = 0;
    if (gift.gift == kPlainTip) {
        const Room* room = world.rooms.find(gift.roomID);
        price = room ? room->stakes.smallBlind : world.dealerRooms.smallBlind;
    } else {
        const auto* known = std::ranges::find(kGifts, gift.gift, &Gift::value);
        if (known == std::end(kGifts)) return server.toast("礼物不存在");
        price = Chips{known->amount} * kChipsPerGiftUnit;
    }
    if (world.player.chips < price) return server.toast("筹码不足");
    world.player.chips -= price;
    server.tellChips();
}

}  // namespace

void addDealerHandlers(LoginServer& server, World& world) {
    server.on<stDealerRankC>([&server, &world](auto& request) { tellRanking(server, world, request.type); });
    server.on<stDealerGiftC>([&server, &world](auto& request) { takeGift(server, world, request); });
}

void tellDealers(LoginServer& server, const World& world) {
    // A record hosts the ids from its first to its end, whatever rooms lie between: one for each run of her rooms
    // that no other room breaks, so that a password room of her type and blind does not stretch her range over the
    // halls and the matches that lie between.
    std::vector<dealerInfo> dealers;
    bool isInRun = false;
    for (const auto& [id, room] : world.rooms.all()) {
        if (!isHosted(world, room)) {
            isInRun = false;
            continue;
        }
        if (!std::exchange(isInRun, true)) {
            dealerInfo hosting{.firstRoomID = id, .charID = dealer().charID};
            hosting.account = dealer().account;
            dealers.push_back(hosting);
        }
        dealers.back().endRoomID = id + 1;
    }
    stDealerList list;
    list.count = static_cast<std::uint32_t>(dealers.size());
    server.send(pack(list, std::span<const dealerInfo>(dealers)));

    std::vector<hgCfgItem> gifts;
    for (const Gift& gift : kGifts)
        gifts.push_back({.kind = kGiftKind, .key = gift.value, .value = gift.amount * kChipsPerGiftUnit});
    stDealerConfig config;
    config.count = static_cast<std::uint16_t>(gifts.size());
    server.send(pack(config, std::span<const hgCfgItem>(gifts)));
}

}  // namespace standin
