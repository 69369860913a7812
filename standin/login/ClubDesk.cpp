/*
 * Carries out the player's club requests on the club model in the world. Each request runs through
 * the same steps: find the club, check the player's standing and the limits, change the model,
 * then send the notices. A request that fails a check returns without an answer and without a
 * change. Where the player's own membership changes, his membership record goes out before the
 * refresh notice, whose flags name what has changed.
 */
#include "standin/login/ClubDesk.h"

#include "engine/core/Clock.h"
#include "standin/login/LoginServer.h"

namespace standin {

using namespace Proto;

namespace {

using Flags = stClubRefresh::Flag;

constexpr std::int64_t kSecondsADay = 86'400;
constexpr std::uint32_t kChipsAPoint = 10'000;

class ClubDesk {
public:
    ClubDesk(LoginServer& server, World& world) : m_server(server), m_world(world) {}

    void create(const stCreateClubC& request);
    void join(std::uint32_t clubID);
    void saveSettings(const stClubJoinSettingsC& request);
    void answer(const stAnswerJoinRequestC& request);
    void leave(std::uint32_t clubID);
    void appoint(std::uint32_t clubID, CharID target);
    void handOver(std::uint32_t clubID, CharID target);
    void expel(std::uint32_t clubID, CharID target);
    void contribute(std::uint32_t clubID, std::uint32_t chips);
    void upgrade(std::uint32_t clubID);
    void handOut(const ListView<stHandOutAssetsC>& request);
    void dissolve(std::uint32_t clubID);

private:
    CharID player() const { return m_world.player.charID; }
    Club* find(std::uint32_t clubID) { return m_world.clubs.find(clubID); }
    bool isHead(const Club& club) const { return club.head == player(); }
    bool isManager(const Club& club) const { return isHead(club) || club.viceHead == player(); }
    void refresh(std::uint32_t clubID, std::uint8_t flags) {
        stClubRefresh notice;
        notice.clubID = clubID;
        notice.flags = flags;
        m_server.send(notice);
    }
    void tellMembership() { m_server.send(membershipOf(m_world)); }

    LoginServer& m_server;
    World& m_world;
};

void ClubDesk::create(const stCreateClubC& request) {
    Clubs& clubs = m_world.clubs;
    const std::string name = request.name.str();
    // One club per player: who already belongs to one can neither found another nor, in join(),
    // enter one.
    if (m_world.player.chips < Clubs::kFoundingChips || clubs.of(player()) || name.empty() || clubs.isNameTaken(name))
        return;
    const Club& club = clubs.found(name, request.logo, request.introduction.str(), player());
    tellMembership();
    refresh(club.id, Flags::Clubs | Flags::Members);
}

void ClubDesk::join(std::uint32_t clubID) {
    Club* club = find(clubID);
    if (!club || m_world.clubs.of(player())) return;
    // The cap is tested with "less than", so the newcomer still fits: at a cap of 50, the fiftieth
    // member gets in and the next one becomes an applicant.
    const bool admitted = club->autoJoin && m_world.player.chips >= club->autoJoinChips &&
                          club->members.size() < Clubs::levels().at(club->level).memberCap;
    if (admitted) {
        m_world.clubs.makeMember(clubID, player());
        tellMembership();
        return refresh(clubID, Flags::Clubs | Flags::Members | Flags::JoinRequests);
    }
    // Who asks again stays on the list once, but still gets the refresh.
    if (std::ranges::find(club->applicants, player()) == club->applicants.end()) club->applicants.push_back(player());
    refresh(clubID, Flags::JoinRequests);
}

void ClubDesk::saveSettings(const stClubJoinSettingsC& request) {
    Club* club = find(request.clubID);
    if (!club || !isManager(*club)) return;
    club->autoJoin = request.autoJoin != 0;
    // The unary plus makes a plain value of the field, and the minimum holds a figure beyond 32
    // bits at the largest one instead of letting the cast wrap it to a small threshold.
    club->autoJoinChips = static_cast<std::uint32_t>(std::min<std::uint64_t>(+request.autoJoinChips, UINT32_MAX));
    refresh(club->id, Flags::Clubs);
}

void ClubDesk::answer(const stAnswerJoinRequestC& request) {
    Club* club = find(request.clubID);
    const CharID applicant = request.applicant;
    if (!club || !isManager(*club) || std::ranges::find(club->applicants, applicant) == club->applicants.end()) return;
    // The application is settled whatever the answer. One that is accepted while the club is full,
    // or after the applicant has joined a club, is dropped without making him a member.
    std::erase(club->applicants, applicant);
    const bool hasRoom = club->members.size() < Clubs::levels().at(club->level).memberCap;
    if (request.accept && hasRoom && !m_world.clubs.of(applicant)) club->members.push_back({applicant});
    refresh(club->id, Flags::Clubs | Flags::Members | Flags::JoinRequests);
}

void ClubDesk::leave(std::uint32_t clubID) {
    Club* club = find(clubID);
    // The head cannot leave, which would orphan the club; he has to hand it over or dissolve it.
    if (!club || !club->member(player()) || isHead(*club)) return;
    std::erase_if(club->members, [&](const ClubMember& member) { return member.charID == player(); });
    // Zero stands for no vice head. The post must be cleared along with the membership, since
    // isManager() compares the ID alone and would go on granting him the rights.
    if (club->viceHead == player()) club->viceHead = 0;
    tellMembership();
    refresh(clubID, Flags::Clubs | Flags::Members | Flags::ClosePage);
}

void ClubDesk::appoint(std::uint32_t clubID, CharID target) {
    Club* club = find(clubID);
    if (!club || !isHead(*club) || !club->member(target) || target == club->head) return;
    // There is one such post, so a new appointment replaces the earlier vice head, who stays a
    // member.
    club->viceHead = target;
    refresh(clubID, Flags::Clubs | Flags::Members);
}

void ClubDesk::handOver(std::uint32_t clubID, CharID target) {
    Club* club = find(clubID);
    if (!club || !isHead(*club) || !club->member(target) || target == club->head) return;
    // A vice head who rises to head gives up his old post, so that one person does not hold both.
    // The former head remains as an ordinary member.
    if (club->viceHead == target) club->viceHead = 0;
    club->head = target;
    refresh(clubID, Flags::Clubs | Flags::Members);
}

void ClubDesk::expel(std::uint32_t clubID, CharID target) {
    Club* club = find(clubID);
    // A vice head may expel too, but neither the head nor himself; leave() is the way out for the
    // player's own membership.
    if (!club || !isManager(*club) || !club->member(target) || target == club->head || target == player()) return;
    std::erase_if(club->members, [&](const ClubMember& member) { return member.charID == target; });
    if (club->viceHead == target) club->viceHead = 0;
    refresh(clubID, Flags::Clubs | Flags::Members);
}

void ClubDesk::contribute(std::uint32_t clubID, std::uint32_t chips) {
    Club* club = find(clubID);
    ClubMember* member = club ? club->member(player()) : nullptr;
    // Days are counted whole from the Unix epoch, so a new one begins at midnight UTC: second
    // 172,799 belongs to day 1, second 172,800 to day 2.
    const std::int64_t today = engine::Clock::unixSeconds() / kSecondsADay;
    // One contribution a day, and it is taken whole or not at all. The sum with the assets is made
    // in 64 bits, so that a huge amount cannot wrap round and slip under the cap.
    if (!member || member->contributedOn == today || m_world.player.chips < chips ||
        std::uint64_t(club->assets) + chips > Clubs::levels().at(club->level).assetCap) {
        return;
    }
    m_world.player.chips -= chips;
    club->assets += chips;
    // Whole points only: 25,000 chips bring 2 points, while 9,999 bring none and still use up the
    // day's contribution.
    member->contribution += chips / kChipsAPoint;
    club->activity += chips / kChipsAPoint;
    member->contributedOn = today;
    m_server.tellChips();
    refresh(clubID, Flags::Clubs | Flags::Members);
}

void ClubDesk::upgrade(std::uint32_t clubID) {
    Club* club = find(clubID);
    // The level is an index into levels(), so the last entry has no successor to read.
    if (!club || !isHead(*club) || club->level + 1 >= Clubs::levels().size()) return;
    const ClubLevel& next = Clubs::levels()[club->level + 1];
    if (club->assets < next.upgradeAssets || club->activity < next.upgradeActivity) return;
    // The assets are spent on the upgrade; the activity is a threshold and stays as it is.
    club->assets -= next.upgradeAssets;
    ++club->level;
    refresh(clubID, Flags::Clubs);
}

void ClubDesk::handOut(const ListView<stHandOutAssetsC>& request) {
    Club* club = find(request.head->clubID);
    if (!club || !isManager(*club)) return;
    std::uint64_t total = 0;
    // The whole list is checked before a chip moves, so one stranger among the shares or too high
    // a total leaves the club untouched. The total has 64 bits, so that many large shares cannot
    // wrap it.
    for (const tClubAssetShare& share : request.entries) {
        if (!club->member(share.charID)) return;
        total += share.chips;
    }
    if (total > club->assets) return;
    for (const tClubAssetShare& share : request.entries) {
        club->assets -= share.chips;
        // The player's is the one balance credited here; the shares of other members just leave
        // the club's assets.
        if (share.charID == player()) m_world.player.chips += share.chips;
    }
    m_server.tellChips();
    refresh(club->id, Flags::Clubs | Flags::Members);
}

void ClubDesk::dissolve(std::uint32_t clubID) {
    Club* club = find(clubID);
    if (!club || !isHead(*club)) return;
    // From here on the pointer to the club must not be used, which is why the notice takes the ID
    // from the request.
    std::erase_if(m_world.clubs.all(), [&](const Club& each) { return each.id == clubID; });
    tellMembership();
    refresh(clubID, Flags::Clubs | Flags::ClosePage);
}

}  // namespace

// The handlers share one desk and keep it alive through their copies of the pointer. The desk
// holds plain references, so the server and the world must outlive the handlers.
void addClubHandlers(LoginServer& server, World& world) {
    const auto desk = std::make_shared<ClubDesk>(server, world);
    server.on<stCreateClubC>([desk](auto& request) { desk->create(request); });
    server.on<stJoinClubC>([desk](auto& request) { desk->join(request.clubID); });
    server.on<stClubJoinSettingsC>([desk](auto& request) { desk->saveSettings(request); });
    server.on<stAnswerJoinRequestC>([desk](auto& request) { desk->answer(request); });
    server.on<stLeaveClubC>([desk](auto& request) { desk->leave(request.clubID); });
    server.on<stAppointViceHeadC>([desk](auto& request) { desk->appoint(request.clubID, request.value); });
    server.on<stHandOverHeadC>([desk](auto& request) { desk->handOver(request.clubID, request.value); });
    server.on<stExpelMemberC>([desk](auto& request) { desk->expel(request.clubID, request.value); });
    server.on<stContributeC>([desk](auto& request) { desk->contribute(request.clubID, request.value); });
    server.on<stUpgradeClubC>([desk](auto& request) { desk->upgrade(request.clubID); });
    server.on<stHandOutAssetsC>([desk](auto& request) { desk->handOut(request); });
    server.on<stDissolveClubC>([desk](auto& request) { desk->dissolve(request.clubID); });
}

stMyClubMemeberS membershipOf(World& world) {
    stMyClubMemeberS membership;
    membership.charID = world.player.charID;
    // Without a club the record keeps its default membership fields and carries just the player's
    // ID.
    if (const Club* club = world.clubs.of(world.player.charID)) {
        membership.isMember = 1;
        membership.clubID = club->id;
    }
    return membership;
}

}  // namespace standin
