// A claim of chips or a prize goes to its server once: a second tap while it waits for its answer sends nothing.
// Its answer frees it, and so does a time-out, for an answer that never comes, and the end of the connection that it
// went out on, since no answer comes on the next one.
//
//     Proto::stClaimAchievementC request;
//     request.achieveID = id;
//     claims::send<Proto::stAchievementClaimed>(request, id);
#pragma once

#include <cstdint>

#include "net/ServerLinks.h"

namespace claims {

/// How long a claim waits for its answer before another tap may send it again.
inline constexpr double kPatienceSeconds = 10;

enum class Link { Login, Room };

/// Sends the request unless the same claim of the same item waits; true when it went out.
bool send(Proto::Bytes request, Proto::MessageId answer, std::uint32_t item, Link link = Link::Login);

template <Proto::Packed Answer, Proto::Packed Request>
bool send(const Request& request, std::uint32_t item, Link link = Link::Login) {
    return send(Proto::bytesOf(request), Answer::id, item, link);
}

/// Frees the claims that wait for a message of this id; the command hub tells it of every message.
void answered(Proto::MessageId id);

}  // namespace claims
