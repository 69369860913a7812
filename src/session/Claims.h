// A claim of chips or a prize goes to the login server once: a second tap while it waits for its answer sends nothing.
// Its answer frees it, and so does a time-out, for an answer that never comes.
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

/// Sends the request unless the same claim of the same item waits; true when it went out.
bool send(Proto::Bytes request, Proto::MessageId answer, std::uint32_t item);

template <Proto::Packed Answer, Proto::Packed Request>
bool send(const Request& request, std::uint32_t item) {
    return send(Proto::bytesOf(request), Answer::id, item);
}

/// Frees the claims that wait for a message of this id; the command hub tells it of every message.
void answered(Proto::MessageId id);

}  // namespace claims
