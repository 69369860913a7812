// The web scripts: logins, orders, heads, profiles and rankings.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "standin/web/WebRequest.h"
#include "standin/world/Clubs.h"
#include "standin/world/Person.h"

namespace standin {

/// What the web's login hands the game to sign its later requests with.
inline constexpr std::string_view kWebToken = "stand-in-web-token";

/// All that the scripts read and write. They run on the web server's threads, so it is a copy under its lock.
struct ScriptState {
    std::string baseUrl;
    std::uint16_t loginPort = 0;
    Person player;
    std::optional<int> newHeadID;
    std::vector<std::string> orderedProducts;  ///< The order number is the index plus one.
    std::string password = "veziv123";         ///< Of the player's platform account.
    Clubs clubs;
    std::int64_t now = 0;  ///< The game's clock, in Unix seconds.
    /// How many people besides the regulars the rankings know. All of them stand above the player.
    int rankCrowd = 30;
    /// The voice messages by their stored name, each as its upload gave it.
    std::map<std::string, std::string> voices;
};

/// Nothing when there is no script at the request's path.
std::optional<std::string> runScript(const WebRequest& request, ScriptState& state);

}  // namespace standin
