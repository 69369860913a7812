#include "standin/world/Person.h"

#include "engine/core/Clock.h"
#include "standin/world/PlatformUsers.h"

namespace standin {
namespace {

constexpr Proto::CharID kPlayerID = 100'001;
constexpr Proto::CharID kFirstRegularID = 200'001;
constexpr Proto::CharID kDealerID = 300'001;
constexpr std::uint32_t kRegisteredAt = 1'600'000'000;
constexpr int kFirstMaleHead = 101;
constexpr int kFirstFemaleHead = 201;
constexpr int kHeadsOfEachSex = 8;
// The level is the age less this, held unsigned, so each user who plays must be at least 20 years
// old.
constexpr int kAgeAtLevelZero = 20;

/// The platform's users, so that each has a profile there too.
std::vector<Person> makeRegulars() {
    std::vector<Person> people;
    for (const People::Person& user : People::kOthers) {
        if (user.relation == People::Relation::FriendWithoutGame) continue;
        const bool isFemale = user.sex == 1;
        // Counts those of the same sex made so far, so the heads go round in turn. The ninth man,
        // vorn1015, finds eight before him and gets 101 again.
        const int heads = static_cast<int>(std::ranges::count(people, isFemale, &Person::isFemale));
        const auto level = static_cast<std::uint32_t>(user.age - kAgeAtLevelZero);
        // At 24, vorn1001 has level 4: 1'240 hands played, 59 * 4 = 236 won, 236 / 7 = 33
        // tournaments, 6 and 3 of them won. At level 5 the charm is -40 * 5 in unsigned
        // arithmetic, which the cast turns back into -200.
        people.push_back({.charID = static_cast<Proto::CharID>(kFirstRegularID + people.size()),
                          .account = std::string(user.id),
                          .name = std::string(user.nickname),
                          .isFemale = isFemale,
                          .headID = (isFemale ? kFirstFemaleHead : kFirstMaleHead) + heads % kHeadsOfEachSex,
                          .level = static_cast<int>(level),
                          .chips = user.chips,
                          .points = 135 * level,
                          .handsPlayed = 310 * level,
                          .handsWon = (55 + level) * level,
                          .tournamentsPlayed = (55 + level) * level / 7,
                          .sngWins = static_cast<std::uint16_t>((55 + level) * level / 35),
                          .mttWins = static_cast<std::uint16_t>((55 + level) * level / 70),
                          // Some hold a grudge of the table against them.
                          .charm = static_cast<std::int32_t>(level % 5 == 0 ? -40 * level : 90 * level)});
    }
    return people;
}

}  // namespace

Proto::stRoleMainData Person::role() const {
    Proto::stRoleMainData role;
    role.charID = charID;
    role.account = account;
    role.roleName = name;
    role.sex = isFemale;
    role.level = level;
    role.chips = chips;
    role.charm = charm;
    role.masterScore = points;
    role.gold = gold;
    role.registerTime = kRegisteredAt;
    role.loginTime = role.serverTime = engine::Clock::unixSeconds();
    role.m_allPlayRound = handsPlayed;
    role.handsWon = handsWon;
    // Both lie between the hands won and the hands played: the player's 420 played and 105 won
    // give 262 pots entered and 183 hands finished.
    role.potsEntered = (handsPlayed + handsWon) / 2;
    role.handsFinished = (handsPlayed + 3 * handsWon) / 4;
    role.tournamentsPlayed = tournamentsPlayed;
    role.sngWins = sngWins;
    role.mttWins = mttWins;
    role.largestWin = chips / 4 + 1'000;
    role.vip = static_cast<std::uint8_t>(level / 3);
    role.exp = 80 * static_cast<std::uint32_t>(level);
    // A straight flush of the player's suit: spades for men, hearts for women, from the level down.
    const std::uint8_t suit = isFemale ? 0x20 : 0x30;
    // The bounds keep all five ranks between 1 and 13, clear of the suit in the upper four bits.
    // Level 5 gives 9 down to 5; from level 9 on the top stays at 13.
    const int top = std::clamp(level + 4, 5, 13);
    for (int i = 0; i < 5; ++i) role.bestCards[i] = static_cast<Proto::Card>(suit | (top - i));
    return role;
}

Player::Player()
    : Person{.charID = kPlayerID,
             .account = std::string(People::kOwn.id),
             .name = std::string(People::kOwn.nickname),
             .headID = kFirstMaleHead,
             .level = 5,
             .chips = 123'456,
             .points = 680,
             .handsPlayed = 420,
             .handsWon = 105,
             .tournamentsPlayed = 15,
             .sngWins = 3,
             .mttWins = 1,
             .charm = 1500} {}

const std::vector<Person>& regulars() {
    // Never freed, so pointers into it hold even while other statics are destroyed. The vector
    // must not change later, since rooms keep these addresses and pickNewcomer compares them.
    static const auto* people = new std::vector(makeRegulars());
    return *people;
}

const Person& dealer() {
    static const auto* host = new Person{.charID = kDealerID,
                                         .account = std::string(People::kDealer.id),
                                         .name = std::string(People::kDealer.nickname),
                                         .isFemale = true,
                                         .headID = kFirstFemaleHead,
                                         .level = 12,
                                         .chips = People::kDealer.chips,
                                         .points = 2'400,
                                         .gold = 320,
                                         .handsPlayed = 60,
                                         .handsWon = 20,
                                         .tournamentsPlayed = 2,
                                         .charm = 18'800};
    return *host;
}

// The result is no copy: it points to the caller's own player, and is good only as long as he is,
// or to the lasting dealer or regular.
const Person* findPerson(const Person& player, Proto::CharID charID, std::string_view account) {
    const auto matches = [&](const Person& person) {
        return charID != 0 ? person.charID == charID : person.account == account;
    };
    if (matches(player)) return &player;
    if (matches(dealer())) return &dealer();
    const auto found = std::ranges::find_if(regulars(), matches);
    return found == regulars().end() ? nullptr : &*found;
}

}  // namespace standin
