// The people whom the servers know: the one player at the client, and the regulars who fill the tables.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "proto/Role.h"
#include "standin/dealer/Seats.h"

namespace standin {

struct Person {
    Proto::CharID charID = 0;
    std::string account;  ///< Also his id on the platform.
    std::string name;
    bool isFemale = false;
    int headID = 100;
    int level = 1;
    Chips chips = 0;           ///< Away from the table.
    std::uint32_t points = 0;  ///< The master score.
    std::uint32_t gold = 0;
    std::uint32_t handsPlayed = 0;
    std::uint32_t handsWon = 0;
    /// Matches played to their end, and those of them won.
    std::uint32_t tournamentsPlayed = 0;
    std::uint16_t sngWins = 0;
    std::uint16_t mttWins = 0;
    std::int32_t charm = 0;
    /// When what he has exchanged runs out, in server seconds.
    std::uint32_t headFrameUntil = 0;
    std::uint32_t cardBackUntil = 0;
    std::uint32_t tableSkinUntil = 0;

    Proto::stRoleMainData role() const;
    bool operator==(const Person&) const = default;
};

inline constexpr std::uint16_t kRoomCardProp = 70;
inline constexpr std::uint16_t kHornProp = 90;
inline constexpr std::uint16_t kChipsProp = 1;
inline constexpr std::uint16_t kPhoneCardProp = 301;
inline constexpr std::uint16_t kTicketProp = 302;  ///< Used at once, after a question.
inline constexpr std::uint16_t kRichManCard = 501;
inline constexpr std::uint16_t kFirstBall = 2001;
inline constexpr std::uint16_t kSecondBall = 2002;
inline constexpr std::uint16_t kWishProp = 2008;
inline constexpr std::uint16_t kTrialCardProp = 68;
inline constexpr std::uint16_t kFirstPromotionCard = 40;

/// As he starts out he has played before, so nothing comes between his login and the main menu.
struct Player : Person {
    /// With fewer chips he is offered relief.
    static constexpr Chips kBrokeLine = 200;

    Player();

    /// Counts by prop id: one of every kind that the catalogue knows, but for the cards that are given to others.
    std::map<std::uint16_t, std::uint16_t> bag{{kChipsProp, 1},     {kRoomCardProp, 1}, {kHornProp, 3},
                                               {kPhoneCardProp, 1}, {kTicketProp, 2},   {kRichManCard, 1},
                                               {kFirstBall, 1},     {kSecondBall, 1},   {kWishProp, 1}};
    /// Seconds after the login until a prop expires, for those that do; 0 or less has expired.
    std::map<std::uint16_t, std::int64_t> lifetimes{{kFirstBall, 3 * 86'400}, {kSecondBall, -60}};
    int reliefLeft = 5;
    bool isNew = false;  ///< Has never logged in.
    /// Has sent word of the finished tutorial; until then every login offers it. A new player has not.
    bool tutorialFinished = true;
    /// One who has never logged in and is offered the tutorial.
    void makeNew() {
        isNew = true;
        tutorialFinished = false;
    }
    bool hallTipSeen = true;
    bool hasFirstPack = false;
    bool hasYearPack = false;
    Chips banked = 500'000;  ///< In the safe box.
    std::int32_t richCardLeft = 1'000'000;
    /// The jewel packs that run; each brings its chips daily for this many days more.
    std::array<std::int16_t, 7> jewelDaysLeft{};
};

/// The safe box takes no less than this, and leaves the player no fewer chips than the other.
inline constexpr std::uint32_t kMinDeposit = 1'000;
inline constexpr std::uint32_t kMinCarried = 2'000;

/// They never change, so any thread may read them.
const std::vector<Person>& regulars();
/// The live dealer, who is no regular: no table seats her.
const Person& dealer();
/// By the id, or by the account when the id is 0. Null for a stranger.
const Person* findPerson(const Person& player, Proto::CharID charID, std::string_view account = {});

}  // namespace standin
