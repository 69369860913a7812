/*
 * Answers the requests for the game's web scripts. A table pairs each path with a function that
 * reads its fields from the request, reads or changes the shared ScriptState and returns the whole
 * body as text. runScript() first tries the voice folder, whose names are keys of a map and not
 * entries of the table, and then searches the table. Many answers are JSON put together by
 * object() and rowOf(); a few set a status and a "|" before it or are plain text. Nothing here
 * takes a lock, so the caller must hold the one that guards the state for the whole call.
 */
#include "standin/web/Scripts.h"

#include <json/value.h>

#include "common/text/CUrlEncode.h"
#include "engine/core/Numbers.h"
#include "engine/io/JsonValue.h"
#include "standin/login/Exchange.h"
#include "standin/login/Mail.h"
#include "standin/login/Products.h"
#include "standin/wire/TcpServer.h"
#include "standin/world/Rooms.h"

namespace standin {
namespace {

using Request = const WebRequest&;
using Members = std::initializer_list<std::pair<const char*, Json::Value>>;

constexpr std::string_view kSmsCode = "123456";
// bigWinners() cuts its list to this many without looking at the length, so at least as many
// people must exist.
constexpr std::size_t kBigWinners = 8;

// The "opetype" of a phone login, and of a binding.
constexpr std::string_view kRegister = "2", kGetCode = "4", kBind = "6", kResetPassword = "7";
constexpr std::string_view kGetBindingCode = "1";

// Starts from an object value, so an empty list gives {} and not null. When a name is listed
// twice, the later member wins.
Json::Value object(Members members) {
    Json::Value value(Json::objectValue);
    for (const auto& [name, member] : members) value[name] = member;
    return value;
}

std::string json(Members members) {
    return engine::toJsonText(object(members));
}

std::string success() {
    return json({{"flag", 0}});
}

std::string failure(const char* reason) {
    return json({{"flag", 1}, {"errormsg", reason}});
}

// The caller has built `answer` before the code is compared, so the expression passed here must
// not change the state. success() and logIn() only read.
std::string checkSmsCode(Request request, std::string answer) {
    return request.field("confirm") == kSmsCode ? answer : failure("验证码错误");
}

// Both IDs go out as text, "105" and not 105. Callers may add members to the row or remove some,
// since it is a value of their own.
Json::Value rowOf(const Person& person) {
    return object({{"vornid", person.account},
                   {"charid", std::to_string(person.charID)},
                   {"nickname", person.name},
                   {"faceid", std::to_string(person.headID)}});
}

// Reads nothing from the request: whatever way the game logs in, it becomes the one player of the
// state. The address and port tell it where to connect next.
std::string logIn(Request, ScriptState& state) {
    Json::Value answer = rowOf(state.player);
    answer["flag"] = 0;
    answer["vtoken"] = std::string(kWebToken);
    answer["had_bound"] = 0;
    answer["exchange"] = 1;
    answer["login_ip"] = std::string(kLoopback);
    answer["login_port"] = state.loginPort;
    return engine::toJsonText(answer);
}

// Asking for a code yields a bare success, and a binding checks the code but returns no login
// data. Registering and resetting the password check the code and then answer like a login. Any
// other "opetype", or none at all, is a plain login.
std::string logInByPhone(Request request, ScriptState& state) {
    const std::string operation = request.field("opetype");
    if (operation == kGetCode) return success();
    if (operation == kBind) return checkSmsCode(request, success());
    if (operation == kRegister || operation == kResetPassword) return checkSmsCode(request, logIn(request, state));
    return logIn(request, state);
}

std::string checkSession(Request, ScriptState& state) {
    return json({{"flag", 0}, {"uid", state.player.account}});
}

// The operation numbers differ from those of logInByPhone(): here "1" asks for the code, and
// everything else is taken as the binding itself and has its code checked.
std::string bindPhone(Request request, ScriptState&) {
    return request.field("opetype") == kGetBindingCode ? success() : checkSmsCode(request, success());
}

/// Null for a product that is not on sale.
Json::Value takeOrder(const std::string& productID, ScriptState& state) {
    const Product* product = findProduct(productID);
    if (!product) return {};
    // The ID goes in before the number is read, so the first order is "1". Numbers stay unique
    // only while the list never shrinks, which is why WebServer::takeLatestOrder() blanks an entry
    // and leaves it in place.
    state.orderedProducts.push_back(productID);
    return object({{"order_id", std::to_string(state.orderedProducts.size())},
                   {"product_id", productID},
                   {"price", product->yuan}});
}

// The product is named inside a JSON text in the field "args". If that text does not parse, an
// empty value takes its place and the lookup goes on with what it yields for "itemID".
std::string orderFromPartner(Request request, ScriptState& state) {
    const auto arguments = engine::JsonValue::parseObject(request.field("args")).value_or(engine::JsonValue());
    Json::Value order = takeOrder(arguments["itemID"].text(), state);
    // Must be read before the next line, because setting a member turns a null value into an
    // object. A refused order thus goes out as {"error":1}, an accepted one with its three members
    // and "error" 0.
    const int error = order.isNull();
    order["error"] = error;
    return engine::toJsonText(order);
}

// Here "status" 1 means success and 0 refusal, the reverse of the "flag" that other scripts send.
std::string orderFromVideoChannel(Request request, ScriptState& state) {
    const Json::Value order = takeOrder(request.field("product_id"), state);
    if (order.isNull()) return json({{"status", 0}, {"info", "refused"}, {"errormsg", "商品不存在"}});
    return json({{"status", 1}, {"data", order}});
}

std::string readOrChangeHead(Request request, ScriptState& state) {
    // Only an explicit "0" changes the head; a missing field reads it. The new head waits in the
    // state until WebServer::synchronize() moves it to the game's player, so a read in between
    // still gives the old one.
    if (request.field("isget") == "0") {
        state.newHeadID = engine::parseNumber<int>(request.field("headid"));
        return success();
    }
    // A refusal would open the login's error dialog, so a stranger gets the default head.
    const Person stranger{.account = request.field("kwaccount")};
    // Only the account is known here, so 0 is passed for the character ID.
    const Person* person = findPerson(state.player, 0, stranger.account);
    Json::Value answer = rowOf(person ? *person : stranger);
    answer["flag"] = 0;
    return engine::toJsonText(answer);
}

std::string channelUser(Request request, ScriptState& state) {
    const Person* person = findPerson(state.player, 0, request.field("vornid"));
    // The bare word is a complete JSON text too, so a reader that parses the answer gets a boolean
    // instead of an object.
    if (!person) return "false";
    // The picture lies on this same web server, where readFile() finds it in the bundle: head 105
    // becomes "/heads/head105.png".
    const std::string head = fmt::format("{}/heads/head{}.png", state.baseUrl, person->headID);
    // "dataInfo" is JSON written as a string within the JSON, so it has to be parsed a second
    // time, and the address in it is URL-encoded as well. The age follows the level: level 7 gives
    // "27".
    return json({{"vornid", person->account},
                 {"nickname", person->name},
                 {"sex", person->isFemale ? "1" : "0"},
                 {"age", std::to_string(20 + person->level)},
                 {"platform", "12"},
                 {"dataInfo", json({{"headImg", CUrlEncode::UrlEncode(head)}})}});
}

/// The player and the regulars, highest first.
std::vector<Person> rankedBy(auto score, const ScriptState& state) {
    std::vector<Person> people = regulars();
    people.push_back(state.player);
    // The sort is stable and the player was added last, so he stands behind every regular with an
    // equal score. `score` is the projection, such as &Person::chips.
    std::ranges::stable_sort(people, std::greater(), score);
    return people;
}

/// The score of each rank type, by its "opetype": chips, weekly wins, charm and tournament points.
std::int64_t rankScore(const Person& person, std::string_view type) {
    // An unknown or missing type falls through to the chips.
    if (type == "1") return person.handsWon;
    if (type == "2") return person.charm;
    if (type == "3") return person.points;
    return person.chips;
}

/// People whom only the rankings know, all with more of everything than the player. Some lack a name or a head.
std::vector<Person> rankCrowd(int count) {
    std::vector<Person> crowd;
    for (int i = 0; i < count; ++i) {
        // Each person has 7 steps less than the one before, so the crowd is made in falling order
        // by every score. Person 0 has 90,000,000 chips and 5,000 hands won, person 1 has
        // 89,930,000 and 4,993. The hands won reach 2 at i = 714; a count above 715 would take
        // them below zero, which wraps in an unsigned number.
        const int less = i * 7;
        crowd.push_back({.charID = static_cast<Proto::CharID>(90'000 + i),
                         .account = fmt::format("vorn9{:03}", i),
                         .name = fmt::format("路人{}", i + 1),
                         .isFemale = i % 3 == 1,
                         .headID = 100 + i % 8,
                         .chips = 90'000'000 - less * 10'000,
                         .points = static_cast<std::uint32_t>(9'000 - less),
                         .handsWon = static_cast<std::uint32_t>(5'000 - less),
                         .charm = 9'000 - less});
    }
    return crowd;
}

// Sorts everybody by the requested score, then builds the shown rows and the player's own row in
// one pass. The type is sent back as it came.
std::string ranking(Request request, ScriptState& state) {
    const std::string type = request.field("opetype");
    std::vector<Person> people = regulars();
    std::ranges::copy(rankCrowd(state.rankCrowd), std::back_inserter(people));
    people.push_back(state.player);
    std::ranges::stable_sort(people, std::greater(), [&](const Person& person) { return rankScore(person, type); });
    // Without a readable number 100 rows are listed, and 0 lists none. A negative number becomes a
    // huge one in the cast, so all rows are listed.
    const auto wanted = static_cast<std::size_t>(engine::parseNumber<int>(request.field("number")).value_or(100));
    Json::Value rows(Json::arrayValue), own;
    for (std::size_t i = 0; i < people.size(); ++i) {
        Json::Value row = rowOf(people[i]);
        row["score"] = std::to_string(rankScore(people[i], type));
        // The own row is copied before the limit and before members are removed, so it is complete
        // and has its rank even when the player stands below the last listed row.
        if (people[i].charID == state.player.charID) {
            own = row;
            own["rank"] = static_cast<int>(i + 1);
        }
        // The loop goes on past the limit, because the player may still be further down.
        if (i >= wanted) continue;
        // Gives the client some incomplete rows: the nickname is missing at ranks 5, 14, 23 and so
        // on, the head at ranks 7, 18, 29 and so on.
        if (i % 9 == 4) row.removeMember("nickname");
        if (i % 11 == 6) row.removeMember("faceid");
        rows.append(row);
    }
    return json({{"flag", 0}, {"opetype", type}, {"data", rows}, {"self", own}});
}

// A rank and a trend that masterScore() sends for an account in place of the ones it works out.
struct FixedRank {
    std::string_view account;
    int rank;
    int arrow;
};

/// Some regulars stand at the edges of the shown ranks, and between them they show every trend.
constexpr FixedRank kFixedRanks[] = {{"vorn1001", 12, -1}, {"vorn1002", 500, 0}, {"vorn1003", 501, 1}};

// The rank is the place among the regulars and the player by points, counted from 1. The crowd of
// ranking() is not part of it, so the two scripts can give one person different ranks.
std::string masterScore(Request request, ScriptState& state) {
    const std::vector<Person> people = rankedBy(&Person::points, state);
    const auto person = std::ranges::find(people, request.field("vornid"), &Person::account);
    if (person == people.end()) return failure("玩家不存在");
    int rank = static_cast<int>(person - people.begin()) + 1;
    int arrow = 1;
    // Only rank and arrow are replaced; the score stays the person's own. "vorn1002" is therefore
    // sent as rank 500 whatever its points are.
    if (const auto* fixed = std::ranges::find(kFixedRanks, person->account, &FixedRank::account);
        fixed != std::end(kFixedRanks)) {
        rank = fixed->rank;
        arrow = fixed->arrow;
    }
    return json({{"vornid", person->account}, {"score", person->points}, {"rank", rank}, {"arrow", arrow}});
}

/// This script and the next put a status digit and a separator before their JSON.
std::string bigWinners(Request, ScriptState& state) {
    const std::vector<Person> people = rankedBy(&Person::chips, state);
    Json::Value rows(Json::arrayValue);
    // first() requires that the list holds at least eight people, so with the player there must be
    // seven regulars or more.
    for (const Person& person : std::span(people).first(kBigWinners)) rows.append(rowOf(person));
    return "0|" + engine::toJsonText(rows);
}

std::string bigWinner(Request request, ScriptState& state) {
    const auto charID = engine::parseNumber<Proto::CharID>(request.field("charid"));
    // A "charid" that is missing or no number is looked up as 0.
    const Person* person = findPerson(state.player, charID.value_or(0));
    if (!person) return "1|";
    const Proto::stRoleMainData role = person->role();
    // The richest regular has won more than 32 bits can hold.
    const Chips richest = std::ranges::max(regulars(), {}, &Person::chips).chips;
    // The comparison goes by the amount, so anyone who holds exactly as much as the richest
    // regular is multiplied too. "earnchip" below is a third of the multiplied amount.
    const Chips chips = person->chips == richest ? person->chips * 40 : person->chips;
    const auto text = [](auto value) { return std::to_string(value); };
    return "0|" + json({{"charid", text(role.charID)},
                        {"account", role.account.str()},
                        {"nickname", role.roleName.str()},
                        {"sex", text(+role.sex)},
                        {"vip", text(+role.vip)},
                        {"exp", text(role.exp)},
                        {"level", text(role.level)},
                        {"gold", text(role.gold)},
                        {"buygold", text(role.buyGold)},
                        {"loveli", text(role.charm)},
                        {"chip", text(chips)},
                        {"earnchip", text(chips / 3)},
                        {"regtime", text(role.registerTime)},
                        {"logintime", text(role.loginTime)},
                        {"allplays", text(role.m_allPlayRound)},
                        {"winnum", text(role.handsWon)},
                        {"inpoolnum", text(role.potsEntered)},
                        {"endgamenum", text(role.handsFinished)},
                        {"mttchamp", text(role.mttWins)},
                        {"sngchamp", text(role.sngWins)},
                        {"maxwinchip", text(role.largestWin)},
                        {"maxcard", "0x3D3C3B3A39"}});
}

// The checks run in order and the first that fails gives the message; the password changes only
// when all three pass. A missing field reads as empty, so leaving out "passwd" is refused like an
// empty one.
std::string changePassword(Request request, ScriptState& state) {
    if (request.field("account") != state.player.account) return "-1|账号不存在";
    if (request.field("oldpasswd") != state.password) return "-1|旧密码错误";
    if (request.field("passwd").empty()) return "-1|新密码不能为空";
    state.password = request.field("passwd");
    return "0|密码修改成功";
}

constexpr std::int64_t kSecondsADay = 86'400;

std::string number(auto value) {
    return std::to_string(value);
}

// Numbers go out as text, and the bool passes through int to become "1" or "0". The list is an
// array even when there are no clubs.
std::string clubList(Request, ScriptState& state) {
    Json::Value rows(Json::arrayValue);
    for (const Club& club : state.clubs.all()) {
        rows.append(object({{"id", number(club.id)},
                            {"name", club.name},
                            {"level", number(club.level)},
                            {"membn", number(club.members.size())},
                            {"booming", number(club.activity)},
                            {"logo", number(club.logo)},
                            {"declaration", club.declaration},
                            {"asset", number(club.assets)},
                            {"minister", number(club.head)},
                            {"vice_minister", number(club.viceHead)},
                            {"autojoin", number(int(club.autoJoin))},
                            {"autochip", number(club.autoJoinChips)},
                            {"createtime", club.createdAt}}));
    }
    return engine::toJsonText(rows);
}

// A missing or unreadable "clubid" is looked up as 0. The result may be null, and callers must
// test it before use.
const Club* requestedClub(Request request, const ScriptState& state) {
    return state.clubs.find(engine::parseNumber<std::uint32_t>(request.field("clubid")).value_or(0));
}

/// Levels count from 0 on the wire.
Json::Value personRow(const Person& person, std::uint32_t clubID) {
    // Level 1 is sent as "0" and level 5 as "4"; the maximum keeps a level of 0 from going out as
    // "-1".
    return object({{"charid", number(person.charID)},
                   {"account", person.account},
                   {"nickname", person.name},
                   {"lvl", number(std::max(person.level - 1, 0))},
                   {"chip", number(person.chips)},
                   {"clubid", number(clubID)}});
}

std::string clubMembers(Request request, ScriptState& state) {
    Json::Value rows(Json::arrayValue);
    const Club* club = requestedClub(request, state);
    if (!club) return "[]";
    // The number of whole days since the Unix epoch, so the day changes at midnight UTC.
    // `contributedOn` must be counted the same way for the comparison below to hold.
    const std::int64_t today = state.now / kSecondsADay;
    for (std::size_t i = 0; i < club->members.size(); ++i) {
        const ClubMember& member = club->members[i];
        const Person* person = findPerson(state.player, member.charID);
        // Members whom findPerson() does not know are left out, but the index still counts them.
        if (!person) continue;
        // append() returns the row inside the array, so the members set below land in the answer
        // itself.
        Json::Value& row = rows.append(personRow(*person, club->id));
        row["contribute"] = number(member.contribution);
        // Login times are made up from the place in the list: the first member logged in just now,
        // the second 90 minutes ago, the third three hours ago.
        row["logintime"] = number(state.now - static_cast<std::int64_t>(i) * 5'400);
        row["contributed"] = int(member.contributedOn == today);
    }
    return engine::toJsonText(rows);
}

std::string clubRequests(Request request, ScriptState& state) {
    Json::Value rows(Json::arrayValue);
    const Club* club = requestedClub(request, state);
    if (!club) return "[]";
    for (const Proto::CharID applicant : club->applicants) {
        if (const Person* person = findPerson(state.player, applicant)) rows.append(personRow(*person, club->id));
    }
    // personRow() writes the club into each row, as the member list needs it; the list of
    // applicants goes out without it.
    for (Json::Value& row : rows) row.removeMember("clubid");
    return engine::toJsonText(rows);
}

// "true" means that the name is already in use, so a founder may take it only on "false".
std::string clubName(Request request, ScriptState& state) {
    return state.clubs.isNameTaken(request.field("name")) ? "true" : "false";
}

/// Keeps the recording as it came and answers with the name it is stored under.
std::string storeVoice(Request request, ScriptState& state) {
    const auto charID = engine::parseNumber<std::int64_t>(request.field("charid")).value_or(0);
    // The count includes the opponents' recordings that the web server puts in at its start. With
    // those three, the first upload of character 7 is "v7_4.aac". Uploads only add to the map, so
    // the number keeps rising and a later one does not replace an earlier one.
    const std::string name = fmt::format("v{}_{}.aac", charID, state.voices.size() + 1);
    state.voices[name] = request.field("radio");
    return name;
}

constexpr std::string_view kVoiceFolder = "/radio/";

/// The whole answer is the text. Another player's mail reads as empty.
std::string mailText(Request request, ScriptState& state) {
    const auto mailID = engine::parseNumber<std::int32_t>(request.field("mailid"));
    const auto charID = engine::parseNumber<Proto::CharID>(request.field("charid"));
    // An unreadable "charid" is an empty optional, which equals no ID, so it reads as empty too.
    // "mailtype" must be present, but its value does not matter.
    if (!mailID || charID != state.player.charID || request.field("mailtype").empty()) return "";
    return mailBody(*mailID).value_or("");
}

/// Two past runs of the first two matches, older first, each place with up to two prizes; prop 9999 is unknown to
/// the catalogue. The first match lists five places a run and the second three; any other match has no past run.
std::string mttResults(Request request, ScriptState&) {
    constexpr int kRunsOf = 2;
    constexpr std::string_view kRuns[] = {"05-01 20:00", "05-02 20:00"};
    constexpr std::string_view kAwards[] = {"1_20000|302_1", "1_8000", "9999_1", "1_2000|9999_2", "302_1"};
    const auto matchID = engine::parseNumber<int>(request.field("matchid")).value_or(0);
    Json::Value rows(Json::arrayValue);
    // The array is made before this test, so a match without past runs answers [] and not null.
    if (matchID < 1 || matchID > kRunsOf) return engine::toJsonText(rows);
    const std::vector<Person>& people = regulars();
    for (std::size_t run = 0; run < std::size(kRuns); ++run) {
        // Last place first, as the service lists them.
        for (int rank = matchID == 1 ? static_cast<int>(std::size(kAwards)) : 3; rank >= 1; --rank) {
            // The second run shifts the people by two: first place goes to person 1 in the first
            // run and to person 3 in the second, and the remainder keeps the index within the
            // list. Match 1 yields ten rows and match 2 six.
            const Person& person = people[(static_cast<std::size_t>(rank) + 2 * run) % people.size()];
            rows.append(object({{"matchid", matchID},
                                {"rank", rank},
                                {"account", person.account},
                                {"begintime", std::string(kRuns[run])},
                                {"award", std::string(kAwards[rank - 1])}}));
        }
    }
    return engine::toJsonText(rows);
}

// Paths are compared whole, after WebRequest::path() has dropped the query and merged slashes, so
// they must be written in that form. Scripts run before files are looked for, so the two XML
// entries also win over a file of the same path. Their lambdas capture nothing, which lets them
// convert to the function pointer.
constexpr std::pair<std::string_view, std::string (*)(Request, ScriptState&)> kScripts[] = {
    {"/mttawardrecs.php", mttResults},
    {"/radio_server.php", storeVoice},
    {"/getMailDes.php", mailText},
    {"/vorn_pcuser_changepw.php", changePassword},
    {"/clubinfo.php", clubList},
    {"/clubmembinfo.php", clubMembers},
    {"/clubreqinfo.php", clubRequests},
    {"/clubname.php", clubName},
    {"/vorn_sync_3rd_login.php", logIn},
    {"/vorn_sync_mk_login.php", logIn},
    {"/vorn_sync_kw_login.php", logInByPhone},
    {"/vorn_sync_pfh_login.php", logInByPhone},
    {"/vorn_sync_dqr_login.php", logInByPhone},
    {"/getMarSkUid.php", checkSession},
    {"/BindPhone.php", bindPhone},
    {"/createOrder.php", orderFromPartner},
    {"/mk_prepay.php", orderFromVideoChannel},
    {"/vorn_sync_kw_changeinfo.php", readOrChangeHead},
    {"/accnt3rd_query.php", channelUser},
    {"/vorn_sync_kw_list.php", ranking},
    {"/kw_master.php", masterScore},
    {"/vorn_sync_dqr_user_list.php", bigWinners},
    {"/vorn_sync_detail_user_list.php", bigWinner},
    {"/res/exchange/exchange.xml", [](Request, ScriptState&) { return exchangeCatalogueXml(); }},
    {"/res/ZARORoomCfg22.xml", [](Request, ScriptState&) { return Rooms::configurationXml(); }},
};

}  // namespace

// Nothing found is no error yet: the web server then looks for a file at the path.
std::optional<std::string> runScript(const WebRequest& request, ScriptState& state) {
    const std::string path = request.path();
    if (path.starts_with(kVoiceFolder)) {
        // path() leaves percent signs as they came, so the name is decoded here before the lookup.
        // A name that is not stored ends the search without trying the table.
        const auto voice = state.voices.find(CUrlEncode::PathDecode(path.substr(kVoiceFolder.size())));
        if (voice == state.voices.end()) return std::nullopt;
        return voice->second;
    }
    for (const auto& [scriptPath, script] : kScripts) {
        if (scriptPath == path) return script(request, state);
    }
    return std::nullopt;
}

}  // namespace standin
