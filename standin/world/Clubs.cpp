/*
 * Holds the clubs in one vector, seeded from the regulars and extended by found(). Members and
 * applicants are kept as character ids, and lookups are linear searches that return pointers into
 * the vector. Joining or founding goes through leaveAnyClub() first, which is how a player stays a
 * member of one club at most.
 */
#include "standin/world/Clubs.h"

namespace standin {
namespace {

/// Seeds the clubs from the regulars, by their place in the list.
struct Seed {
    const char* name;
    std::uint32_t level;
    std::uint32_t activity;
    std::uint32_t logo;
    const char* declaration;
    std::uint32_t assets;
    std::size_t head;
    // Optional because index 0 is a regular too; in Club itself a viceHead of 0 means none.
    std::optional<std::size_t> viceHead;
    std::vector<std::size_t> members;
    std::vector<std::size_t> applicants;
};

// No regular belongs to two clubs; the ninth in the list belongs to none.
const Seed kSeeds[] = {
    {"皇家同花顺", 2, 820, 1, "高手云集，欢迎切磋牌技", 8'500'000, 3, 1, {0, 5, 7}, {}},
    {"河牌猎人会", 0, 40, 2, "不到最后一张牌绝不放弃", 120'000, 6, {}, {12}, {8, 0, 5, 7, 13, 15}},
    {"老船长俱乐部", 1, 260, 3, "稳字当头，细水长流", 1'600'000, 9, 11, {13}, {}},
    {"周末牌局", 0, 75, 0, "每周六晚八点不见不散", 30'000, 14, {}, {15}, {}},
    {"月下独酌", 3, 4'200, 5, "耐心比运气可靠", 95'000'000, 2, 10, {4}, {}},
};

Proto::CharID idOfRegular(std::size_t index) {
    return regulars().at(index).charID;
}

// Withdraws his open requests everywhere as well, so joining one club ends his applications to the
// others. The vice-head's post is emptied with his membership, since a vice-head must also be in
// the member list.
void leaveAnyClub(std::vector<Club>& clubs, Proto::CharID charID) {
    for (Club& club : clubs) {
        std::erase_if(club.members, [&](const ClubMember& member) { return member.charID == charID; });
        std::erase(club.applicants, charID);
        if (club.viceHead == charID) club.viceHead = 0;
    }
}

}  // namespace

ClubMember* Club::member(Proto::CharID charID) {
    const auto found = std::ranges::find(members, charID, &ClubMember::charID);
    return found == members.end() ? nullptr : &*found;
}

const ClubMember* Club::member(Proto::CharID charID) const {
    // The const_cast only shares the search; the result goes back as const, so nothing is changed
    // through it.
    return const_cast<Club*>(this)->member(charID);
}

// A row holds what it takes to reach that level: going from level 0 to 1 asks for the 2,000,000
// assets and 200 activity of row 1. The amounts are 32-bit, so no cap may pass 4,294,967,295.
const std::vector<ClubLevel>& Clubs::levels() {
    static const std::vector<ClubLevel> kLevels{
        {10, 0, 0, 5'000'000},
        {20, 2'000'000, 200, 20'000'000},
        {30, 10'000'000, 800, 100'000'000},
        {40, 50'000'000, 3'000, 500'000'000},
        {50, 200'000'000, 10'000, 2'000'000'000},
    };
    return kLevels;
}

Clubs::Clubs() {
    for (const Seed& seed : kSeeds) {
        // Ids count up from 101, so the seeds get 101 to 105 in the order of the table and the
        // first founded club gets 106.
        Club club{.id = m_nextId++,
                  .name = seed.name,
                  .level = seed.level,
                  .activity = seed.activity,
                  .logo = seed.logo,
                  .declaration = seed.declaration,
                  .assets = seed.assets,
                  .head = idOfRegular(seed.head),
                  .viceHead = seed.viceHead ? idOfRegular(*seed.viceHead) : 0,
                  .createdAt = "2026-11-02 20:15:00"};
        club.members.push_back({club.head, 1200});
        if (seed.viceHead) club.members.push_back({club.viceHead, 800});
        // The contribution follows from the place in the list, which keeps it the same on every
        // run: regular 12 gets 100 + 120 = 220.
        for (const std::size_t member : seed.members)
            club.members.push_back({idOfRegular(member), static_cast<std::uint32_t>(100 + member * 10)});
        // Applicants may be members elsewhere: regulars 0, 5 and 7 belong to the first club and
        // ask to join the second.
        for (const std::size_t applicant : seed.applicants) club.applicants.push_back(idOfRegular(applicant));
        m_clubs.push_back(std::move(club));
    }
}

Club* Clubs::find(std::uint32_t id) {
    const auto found = std::ranges::find(m_clubs, id, &Club::id);
    return found == m_clubs.end() ? nullptr : &*found;
}

const Club* Clubs::find(std::uint32_t id) const {
    return const_cast<Clubs*>(this)->find(id);
}

Club* Clubs::of(Proto::CharID charID) {
    const auto found = std::ranges::find_if(m_clubs, [&](const Club& club) { return club.member(charID); });
    return found == m_clubs.end() ? nullptr : &*found;
}

bool Clubs::isNameTaken(std::string_view name) const {
    return std::ranges::find(m_clubs, name, &Club::name) != m_clubs.end();
}

void Clubs::makeHead(std::uint32_t club, Proto::CharID player) {
    // Joining first also clears viceHead if he held that post here, so he never fills both.
    makeMember(club, player);
    Club& own = *find(club);
    // The head before him stays as a plain member.
    own.head = player;
}

void Clubs::makeViceHead(std::uint32_t club, Proto::CharID player) {
    makeMember(club, player);
    // Must follow makeMember(), which would empty the post again if he already held it.
    find(club)->viceHead = player;
}

// The club must exist, as the result of find() is used unchecked. Someone already in this club is
// removed and added anew, so his contribution starts again from 0.
void Clubs::makeMember(std::uint32_t club, Proto::CharID player) {
    leaveAnyClub(m_clubs, player);
    find(club)->members.push_back({player, 0});
}

void Clubs::makeApplicant(std::uint32_t club, Proto::CharID player) {
    find(club)->applicants.push_back(player);
}

// Neither the name nor the founder's chips are checked here; the caller does that beforehand.
// Adding a club may move the vector, so the returned reference and earlier results of find() or
// of() hold only until the next founding.
Club& Clubs::found(std::string name, std::uint32_t logo, std::string declaration, Proto::CharID head) {
    leaveAnyClub(m_clubs, head);
    m_clubs.push_back({.id = m_nextId++,
                       .name = std::move(name),
                       .logo = logo,
                       .declaration = std::move(declaration),
                       .head = head,
                       .createdAt = "2026-12-28 21:00:00",
                       .members = {{head, 0}}});
    return m_clubs.back();
}

}  // namespace standin
