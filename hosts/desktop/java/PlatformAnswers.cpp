#include "desktop/java/PlatformAnswers.h"

#include <fmt/format.h>
#include <json/value.h>

#include <map>
#include <mutex>
#include <set>

#include "common/config/ServerUrls.h"
#include "common/config/Settings.h"
#include "engine/io/JsonValue.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/channel/ChannelType.h"
#include "platform/vorn/CVornMiddleware.h"
#include "standin/world/Person.h"
#include "standin/world/PlatformUsers.h"

using People::Person;
using People::Relation;

namespace {

constexpr int kConstellations = 12;

/// The head that the stand-in servers give the same person.
std::vector<std::string> photosOf(const Person& person) {
    const standin::Player player;
    const standin::Person* known = standin::findPerson(player, 0, person.id);
    // Somebody whom the servers do not know, such as a member of the crowd, may have no head; the
    // list is then empty.
    if (!known) return {};
    return {fmt::format("{}heads/head{}.png", getConfigUrl(), known->headID)};
}

constexpr int kAlbumPhotos = 3;

/// Friends have an album of three photos besides their head.
std::vector<std::string> albumOf(const Person& person, std::string_view size) {
    std::vector<std::string> photos;
    if (person.relation != Relation::Friend) return photos;
    // Counts from 1, so "small" gives names ending in photos/small_1.jpg to photos/small_3.jpg.
    for (int i = 1; i <= kAlbumPhotos; ++i)
        photos.push_back(fmt::format("{}photos/{}_{}.jpg", getConfigUrl(), size, i));
    return photos;
}

/// The first friend and the first player nearby are VIPs of the platform, and the own user once he has joined.
bool isPlatformVip(const Person& person) {
    if (person.id == People::kOwn.id) return PlatformAnswers::ownIsVip;
    // Goes by place in kOthers, so reordering that table hands the membership to others.
    return person.id == People::kOthers[0].id || person.id == People::kOthers[5].id;
}

/// People whom only the lists know, the crowd that a test asks for.
const Person& crowdMember(int index) {
    // Made once and never freed, so whatever a Person refers to in these texts stays valid. There
    // are 200 entries and at() throws beyond them. Friends take indices from 0 and strangers from
    // 100, so listCrowd may be at most 100.
    static const auto* ids = [] {
        auto* made = new std::vector<std::pair<std::string, std::string>>;
        for (int i = 0; i < 200; ++i) made->emplace_back(fmt::format("vorn8{:03}", i), fmt::format("路人{}", i + 1));
        return made;
    }();
    static auto* people = new std::map<int, Person>;
    const auto& [id, name] = ids->at(static_cast<std::size_t>(index));
    // Builds a person at the first request and returns the same one afterwards; references into a
    // map survive later insertions. Index 103 gives the id vorn8103, the name 路人104 and the
    // numbers 1 and 33.
    return people->try_emplace(index, Person{id, name, index % 2, 20 + index % 30, "", 0}).first->second;
}

Native::Profile profileOf(const Person& person) {
    std::vector<std::string> small = photosOf(person);
    // Copied before the albums are added, so both lists begin with the same head and differ only
    // in the album.
    std::vector<std::string> large = small;
    std::ranges::copy(albumOf(person, "small"), std::back_inserter(small));
    std::ranges::copy(albumOf(person, "large"), std::back_inserter(large));
    // The constellation follows from the age and stays within 1 to 12: an age of 30 gives 30 % 12
    // + 1 = 7.
    return {.id = std::string(person.id),
            .nickname = std::string(person.nickname),
            .signText = std::string(person.signText),
            .city = std::string(People::kOwnCity),
            .constellation = person.age % kConstellations + 1,
            .sex = person.sex,
            .age = person.age,
            .smallPhotos = small,
            .largePhotos = large,
            .vip = isPlatformVip(person)};
}

/// Every score is a share of the chips, so that each list has figures of its own size.
std::int64_t scoreOf(const Person& person, std::string_view scoreType) {
    // Indexed by the score type's number, so the order must follow that enum. A new type needs its
    // own divisor here, since a missing entry would be zero and the division would fail.
    constexpr std::array<std::int64_t, kRankScoreTypeCount> kChipsPerPoint{1, 7, 900, 2500};
    // A negative type becomes a huge number in this cast, so the one comparison below catches it
    // along with types that are too large. Both score 0.
    const auto type = static_cast<std::size_t>(CVornMiddleware::getRankScoreType(scoreType));
    return type < kChipsPerPoint.size() ? person.chips / kChipsPerPoint[type] : 0;
}

std::string_view chipsCode() {
    return CVornMiddleware::getRankScoreType(enumRankScoreType::PersonalScore);
}

/// Asked for by the game's thread, read by the stand-in's.
struct HeldBack {
    // Guards ids. contains() locks it by itself, so it must not be called by a thread that already
    // holds it.
    std::mutex mutex;
    std::set<std::string, std::less<>> ids;

    bool contains(std::string_view id) {
        const std::scoped_lock lock(mutex);
        return ids.contains(id);
    }
};

HeldBack& heldBack() {
    // Never deleted, so the worker can still use it while the program is ending.
    static auto* held = new HeldBack;
    return *held;
}

void report(eCallBackUserDataType kind, const Person& person, std::string_view scoreType = chipsCode()) {
    // Checked at the moment of reporting, which is why holding somebody back also works on a list
    // that was asked for earlier.
    if (heldBack().contains(person.id)) return;
    constexpr int kMetresPerYear = 83;  // Any spread of distances will do.
    // Distance and score travel as texts. An age of 30 gives a distance of 2490. The last argument
    // is false only for a friend without the game.
    Native::nativeLoadUserData(kind, scoreType, profileOf(person), std::to_string(person.age * kMetresPerYear),
                               std::to_string(scoreOf(person, scoreType)),
                               person.relation != Relation::FriendWithoutGame);
}

bool isRankedIn(eCallBackUserDataType kind, const Person& person) {
    // The own user is not judged here; rankList() puts him into each ranking by itself.
    switch (kind) {
        case eCallBackUserDataType_RankFriendList: return person.relation == Relation::Friend;
        case eCallBackUserDataType_RankAreaList: return person.relation == Relation::Nearby;
        default: return person.relation != Relation::FriendWithoutGame;
    }
}

}  // namespace

namespace PlatformAnswers {

void channelLogin() {
    const Native::Profile own = profileOf(People::kOwn);
    // This channel type takes the session and the nickname as plain texts and is done; the others
    // get the JSON below.
    if (Settings::shared()->channelType == ChannelType_Marsk)
        return Native::nativePlatLoginSuccess(std::string(kSessionId), own.nickname);
    Json::Value login;
    login["channel"] = 1;
    login["nickname"] = own.nickname;
    login["thirduid"] = own.id;
    login["thirduserid"] = "user-" + own.id;
    login["token"] = std::string(kSessionId);
    Native::nativePlatLoginSuccessJson(engine::toJsonText(login));
}

void users() {
    // Comes first and does not pass through report(), so the login succeeds even if the own user
    // is held back.
    Native::nativeLoginSuccess(profileOf(People::kOwn), 0, std::string(kLoginToken));
    report(eCallBackUserDataType_User, People::kOwn);
    for (const Person& person : People::kOthers) {
        if (person.relation != Relation::FriendWithoutGame) report(eCallBackUserDataType_User, person);
    }
    report(eCallBackUserDataType_User, People::kDealer);
}

void friends() {
    for (const Person& person : People::kOthers) {
        if (person.relation == Relation::Friend || person.relation == Relation::FriendWithoutGame)
            report(eCallBackUserDataType_FriendList, person);
    }
    for (int i = 0; i < listCrowd; ++i) {
        // A copy, because crowdMember() hands out a shared person whose relation must not change
        // for the nearby list.
        Person member = crowdMember(i);
        member.relation = Relation::FriendWithoutGame;
        report(eCallBackUserDataType_FriendList, member);
    }
    // Sent after the last person, and also when nobody was reported, so the game learns that the
    // list is complete.
    Native::nativeLoadUserDataSuccessed(eCallBackUserDataType_FriendList, chipsCode());
}

void nearbyPlayers(int first, int count) {
    // Two friends are nearby too.
    std::vector<Person> nearby;
    for (const Person& person : People::kOthers) {
        if (person.relation == Relation::Nearby || person.id == "vorn1001" || person.id == "vorn1002")
            nearby.push_back(person);
    }
    for (int i = 0; i < listCrowd; ++i) nearby.push_back(crowdMember(100 + i));
    for (int place = 0; const Person& person : nearby) {
        // With first 10 and count 5, places 10 to 14 are reported. A held-back person still takes
        // up his place, so a page can come out shorter than count.
        if (place >= first && place - first < count) report(eCallBackUserDataType_NearbyList, person);
        ++place;
    }
    Native::nativeLoadUserDataSuccessed(eCallBackUserDataType_NearbyList, chipsCode());
}

void rankList(eCallBackUserDataType kind, const std::string& scoreType, int count) {
    std::vector<Person> ranked{People::kOwn};
    std::ranges::copy_if(People::kOthers, std::back_inserter(ranked),
                         [&](const Person& person) { return isRankedIn(kind, person); });
    // Sorting by chips serves each score type, because a score is the chips divided by a fixed
    // number.
    std::ranges::sort(ranked, std::greater(), &Person::chips);
    for (int rank = 1; const Person& person : ranked) {
        // Not bound by count: the own rank is reported even when he is too far down to appear in
        // the list.
        if (person.id == People::kOwn.id)
            Native::nativeSetMySelfRankData(kind, scoreType, static_cast<float>(scoreOf(person, scoreType)), rank);
        // Compares first and counts afterwards, so a count of 3 reports ranks 1 to 3. The loop
        // goes on to the end to find the own user. Whoever is held back keeps his rank, and the
        // others do not move up.
        if (rank++ <= count) report(kind, person, scoreType);
    }
    Native::nativeLoadUserDataSuccessed(kind, scoreType);
}

void holdBack(std::string id) {
    const std::scoped_lock lock(heldBack().mutex);
    heldBack().ids.insert(std::move(id));
}

void holdBackNobody() {
    const std::scoped_lock lock(heldBack().mutex);
    heldBack().ids.clear();
}

void tellOf(const std::string& id) {
    {
        // The block ends the lock before report() is called. report() locks the same mutex, which
        // is not recursive, and would otherwise wait for itself.
        const std::scoped_lock lock(heldBack().mutex);
        heldBack().ids.erase(id);
    }
    const auto person = std::ranges::find(People::kOthers, id, &Person::id);
    // Only kOthers is searched. With an id that is not there, nothing is reported.
    if (person != std::end(People::kOthers)) report(eCallBackUserDataType_User, *person);
}

void listFailure(eCallBackUserDataType kind, const std::string& scoreType) {
    Native::nativeLoadUserDataFail(kind, scoreType, -1, "平台暂时不可用");
}

}  // namespace PlatformAnswers
