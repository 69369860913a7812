// What the club screens know of a club, its members and its join requests, read from the club web services. The
// server keeps every club; these are copies for showing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stClubInfomation {
    std::uint32_t clubID = 0;
    std::string name;
    std::uint32_t level = 0;  ///< From 1: one higher than the server's.
    std::uint32_t memberCount = 0;
    std::uint32_t activity = 0;
    std::uint32_t logo = 0;  ///< 0 for none.
    std::string declaration;
    std::uint64_t assets = 0;  ///< Arrives in 32 bits.
    std::uint32_t head = 0;    ///< Char ids.
    std::uint32_t viceHead = 0;
    std::uint32_t autoJoin = 0;
    std::uint32_t autoJoinChips = 0;
    std::string created;
};

struct stClubGamerInfo {
    std::uint32_t charID = 0;
    std::string account;  ///< The platform id, which names and pictures come from.
    std::string nickname;
    std::uint32_t level = 0;  ///< From 1.
    std::uint32_t chips = 0;
    std::uint32_t clubID = 0;
    std::uint32_t contribution = 0;
    std::string lastLogin;  ///< Local time, "MM-DD hh:mm".
    bool isHead = false;
    bool isViceHead = false;
    bool contributedToday = false;
};

struct stClubGamerCare {
    std::uint32_t charID = 0;
    std::string account;
    std::string nickname;
    std::uint32_t level = 0;  ///< From 1.
    std::uint32_t chips = 0;
};

struct stClubContriInfo {
    std::int32_t index = 0;
    std::uint32_t chips = 0;
    std::uint32_t points = 0;
    std::uint32_t activity = 0;
};

enum class enumClubTipType { Join = 0, Leave = 1, HandOver = 2, Appoint = 3, Expel = 4, Dissolve = 5 };

namespace clubs {

/// Nothing when the text does not parse. A list stops at its first empty element, and then says so.
struct ClubList {
    std::vector<stClubInfomation> clubs;
    bool stoppedEarly = false;
};
std::optional<ClubList> parseClubList(std::string_view text);

/// In answer order, which the page then sorts; empty for anything unusable.
std::vector<stClubGamerInfo> parseMembers(std::string_view text);
std::vector<stClubGamerCare> parseJoinRequests(std::string_view text);

/// Hands each row of the level table to the store.
void readLevels(std::string_view text);

/// Four options, each ten times the one before.
std::vector<stClubContriInfo> contributionOptions();

/// Typed digits as chips. Nothing for any other character, and for a number beyond 32 bits.
std::optional<std::uint32_t> readTypedAmount(std::string_view typed);

/// The club id in the query of a member or request list address; 0 when it has none.
std::uint32_t clubOfAddress(std::string_view url);

/// The server's levels count from 0.
inline std::uint32_t shownLevel(std::uint32_t received) {
    return received + 1;
}

std::string logoUrl(std::uint32_t logo);

// The web requests, by the club they concern.
void requestClubList();
void requestMembers(std::uint32_t clubID);
void requestJoinRequests(std::uint32_t clubID);
void requestLevels();
void checkName(std::string_view name);

}  // namespace clubs
