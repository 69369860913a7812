// The clubs that the login server runs and the club web scripts read. Who may do what is decided here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/world/Person.h"

namespace standin {

struct ClubLevel {
    std::uint32_t memberCap = 0;
    std::uint32_t upgradeAssets = 0;  ///< Needed to reach the level, as is the activity.
    std::uint32_t upgradeActivity = 0;
    std::uint32_t assetCap = 0;
};

struct ClubMember {
    Proto::CharID charID = 0;
    std::uint32_t contribution = 0;
    /// The server day, counted in days since 1970, of the last contribution; -1 for never.
    std::int64_t contributedOn = -1;
};

struct Club {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t level = 0;  ///< From 0, as the server counts.
    std::uint32_t activity = 0;
    std::uint32_t logo = 0;
    std::string declaration;
    std::uint32_t assets = 0;
    Proto::CharID head = 0;
    Proto::CharID viceHead = 0;
    bool autoJoin = false;
    std::uint32_t autoJoinChips = 0;
    std::string createdAt;
    std::vector<ClubMember> members;  ///< The head and the vice-head too.
    std::vector<Proto::CharID> applicants;

    ClubMember* member(Proto::CharID charID);
    const ClubMember* member(Proto::CharID charID) const;
};

class Clubs {
public:
    static constexpr std::int64_t kFoundingChips = 1'000'000;
    /// By level from 0.
    static const std::vector<ClubLevel>& levels();

    /// Five clubs of several levels; the player belongs to none.
    Clubs();

    std::vector<Club>& all() { return m_clubs; }
    const std::vector<Club>& all() const { return m_clubs; }
    Club* find(std::uint32_t id);
    const Club* find(std::uint32_t id) const;
    /// The club that has him as a member; null for none.
    Club* of(Proto::CharID charID);
    bool isNameTaken(std::string_view name) const;

    /// For tests: gives the player a place in a club, or a request to join it.
    void makeHead(std::uint32_t club, Proto::CharID player);
    void makeViceHead(std::uint32_t club, Proto::CharID player);
    void makeMember(std::uint32_t club, Proto::CharID player);
    void makeApplicant(std::uint32_t club, Proto::CharID player);

    Club& found(std::string name, std::uint32_t logo, std::string declaration, Proto::CharID head);

private:
    std::vector<Club> m_clubs;
    std::uint32_t m_nextId = 101;
};

}  // namespace standin
