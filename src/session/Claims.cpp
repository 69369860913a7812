/*
 * Suppresses repeated claims by keeping a list of those sent and not yet answered. send() first
 * drops the entries that can no longer be answered, then looks for the same request id and item
 * among the rest. answered() removes entries by the id of the answer.
 */
#include "session/Claims.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"

namespace claims {
namespace {

struct Waiting {
    Proto::MessageId request;
    std::uint32_t item = 0;
    Proto::MessageId answer;
    double sentAt = 0;
    Link link = Link::Login;
    unsigned connection = 0;  ///< The link's generation when it went out.
};

const TcpSocket& socketOf(Link link) {
    return link == Link::Login ? ServerLinks::shared()->login : ServerLinks::shared()->room;
}

bool mayStillBeAnswered(const Waiting& claim, double now) {
    // A claim sent at second 100 still blocks at 109.9 and no longer does at 110, or sooner if its
    // link has reconnected.
    return now - claim.sentAt < kPatienceSeconds && socketOf(claim.link).generation() == claim.connection;
}

std::vector<Waiting>& waiting() {
    static std::vector<Waiting> claims;
    return claims;
}

}  // namespace

bool send(Proto::Bytes request, Proto::MessageId answer, std::uint32_t item, Link link) {
    const Proto::MessageId id = Proto::idOf(request);
    const double now = engine::Clock::steadySeconds();
    std::erase_if(waiting(), [&](const Waiting& claim) { return !mayStillBeAnswered(claim, now); });
    const bool isWaiting =
        std::ranges::any_of(waiting(), [&](const Waiting& claim) { return claim.request == id && claim.item == item; });
    if (isWaiting) return false;
    if (!(link == Link::Login ? SendLoginServerData(request) : SendRoomServerData(request))) return false;
    // Listed only after a successful send, so a claim that failed to go out can be tapped again at
    // once.
    waiting().push_back({id, item, answer, now, link, socketOf(link).generation()});
    return true;
}

void answered(Proto::MessageId id) {
    if (waiting().empty()) return;
    std::erase_if(waiting(), [&](const Waiting& claim) { return claim.answer == id; });
}

}  // namespace claims
