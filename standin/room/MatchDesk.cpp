#include "standin/room/MatchDesk.h"

#include <vector>

#include "proto/Tournament.h"
#include "standin/login/LoginServer.h"
#include "standin/room/RoomServer.h"
#include "standin/world/World.h"

namespace standin {

using namespace Proto;

MatchDesk::MatchDesk(RoomServer& server, LoginServer& login, World& world)
    : m_server(server), m_login(login), m_world(world) {
    m_server.on<stMatchStandingsC>([this](auto&) { tellStandings(); });
    m_server.on<stAddOnC>([this](auto&) { ++addOns; });
    m_server.on<stRebuyC>([this](auto&) { ++rebuys; });
    // A re-match of a sit-and-go comes in on this link, and is answered as a sign-up on the login link.
    m_server.on<stEnrollSngC>([this](auto& request) { m_login.tournaments().signUpSng(request.sngID); });
}

void MatchDesk::tellStandings(int ownPlace) {
    const std::vector<Person>& people = regulars();
    std::vector<stMatchUserAccount> users;
    std::vector<stMatchSortItem> standings;
    // The others hold fewer chips the further down they stand; the last of them has lost his.
    for (int other = 0; other < kOthers; ++other) {
        const Person& person = people[static_cast<std::size_t>(other) % people.size()];
        stMatchUserAccount user;
        user.charID = person.charID + static_cast<CharID>(1000 * (other / static_cast<int>(people.size())));
        const int place = other + (other + 1 >= ownPlace ? 2 : 1);
        user.chips = other == kOthers - 1 ? 0 : static_cast<std::uint32_t>(kPlayerChips + (kOthers + 1 - place) * 100);
        user.account = person.account;
        users.push_back(user);
        standings.push_back({user.charID, user.chips});
    }
    stMatchUserAccount own;
    own.charID = m_world.player.charID;
    own.chips = kPlayerChips + static_cast<std::uint32_t>((kOthers + 1 - ownPlace) * 100);
    own.account = m_world.player.account;
    users.push_back(own);
    standings.push_back({own.charID, own.chips});

    stMatchUserList list;
    list.count = static_cast<std::uint16_t>(users.size());
    m_server.send(pack(list, std::span<const stMatchUserAccount>(users)));
    stMatchStandings sorted;
    sorted.playerTotal = static_cast<std::uint32_t>(users.size());
    sorted.count = static_cast<std::uint16_t>(standings.size());
    m_server.send(pack(sorted, std::span<const stMatchSortItem>(standings)));
}

void MatchDesk::raiseBlinds(Chips smallBlind, std::uint32_t secondsToNext, bool canAddOn) {
    stBlindsRaised rise;
    rise.smallBlind = smallBlind;
    rise.secondsToNextRise = secondsToNext;
    rise.canAddOn = canAddOn ? 1 : 0;
    m_server.send(rise);
}

void MatchDesk::tellAddOn(bool canAddOn) {
    stAddOnInfo info;
    info.canAddOn = canAddOn ? 1 : 0;
    m_server.send(info);
}

void MatchDesk::offerRebuy(std::uint32_t rebuysLeft) {
    stRebuyOffer offer;
    offer.rebuysLeft = rebuysLeft;
    offer.chips = kRebuyChips;
    offer.score = 2;
    m_server.send(offer);
}

void MatchDesk::reseat() {
    m_server.send(stMttQueueWaiting());
}

void MatchDesk::endMtt(std::uint16_t place) {
    isMttOver = true;
    stMttResult result;
    result.place = place;
    m_server.send(result);
}

void MatchDesk::endSng(std::uint8_t place) {
    stSngResult result;
    result.place = place;
    m_login.send(result);
}

}  // namespace standin
