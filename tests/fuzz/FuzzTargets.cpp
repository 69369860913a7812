#include <charconv>
#include <deque>
#include <fstream>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "fuzz/FuzzTarget.h"
#include "net/CHttpHandle.h"
#include "net/FrameReader.h"
#include "net/ServerLinks.h"
#include "session/CCommandHandle.h"
#include "session/CConnectSocket.h"
#include "state/config/CTableDataBase.h"
#include "support/RunningGame.h"
#include "support/ScreensOpened.h"
#include "support/TestWorld.h"
#include "ui/base/Pictures.h"

namespace {

using Place = RunningGame::Place;
using Seeds = std::vector<std::string>;

constexpr std::string_view kEnvelopeKey = "fuzz key";
/// Inputs pile up in the client, which reaches states that a single one cannot; now and then it starts afresh.
constexpr int kInputsPerSession = 200;
/// Game seconds; the stand-in answers at once.
constexpr double kLongestWebAnswer = 2;

std::unique_ptr<RunningGame> g_game;

/// The client's web requests, as its log tells of them.
struct WebRequests {
    int sent = 0;
    int answered = 0;                       // Or failed.
    std::set<std::string>* tags = nullptr;  // When set, gets the tag of each.
};

WebRequests& webRequests() {
    static WebRequests requests;
    return requests;
}

/// The log is read for the web requests, and shown only when VEZIV_VERBOSE is set.
void watchTheLog() {
    static constexpr std::string_view kSent = "send http post data,tag:";
    static constexpr std::string_view kAnswered = "http completed, tag:";
    const bool isVerbose = std::getenv("VEZIV_VERBOSE") != nullptr;
    engine::log::setSink([isVerbose](engine::log::Level level, std::string_view line) {
        if (isVerbose) engine::log::writeToStandardError(level, line);
        WebRequests& requests = webRequests();
        if (const auto at = line.find(kSent); at != std::string_view::npos) {
            ++requests.sent;
            const std::string_view tag = line.substr(at + kSent.size());
            if (requests.tags) requests.tags->emplace(tag.substr(0, tag.find(' ')));
        } else if (line.find(kAnswered) != std::string_view::npos) {
            ++requests.answered;
        }
    });
}

RunningGame& game() {
    if (!g_game) {
        Settings::shared()->transportKey = kEnvelopeKey;
        watchTheLog();
        g_game = std::make_unique<RunningGame>();
    }
    return *g_game;
}

/// True when the client has had to go there, rather than being there already.
bool goTo(Place place) {
    static int inputs = 0;
    if (inputs++ % kInputsPerSession != 0) {
        if (game().isAt(place)) return false;
        // An input may have sent the player elsewhere, or put up a window that keeps him from going on.
        try {
            if (isLoginServerConnected()) return game().goOnTo(place), true;
        } catch (const Driver::Error&) {
        }
    }
    game().startOverAt(place);
    return true;
}

RunningGame& gameAt(Place place) {
    goTo(place);
    return game();
}

/// Two frames; after some inputs also the timers and animations of the next seconds, and a drawn frame.
void playOn(std::string_view input) {
    Driver& driver = game().driver;
    driver.step(2 * TestWorld::kFrameSeconds);
    if (BKDRHash(input) % 32 != 0) return;
    driver.step(3);
    driver.picture();
}

Proto::Bytes bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string textOf(Proto::Bytes bytes) {
    return {bytes.begin(), bytes.end()};
}

std::array<standin::TcpServer*, 2> wireServers() {
    return {&game().servers.login(), &game().servers.room()};
}

bool isTable(Place place) {
    return place == Place::Table || place == Place::MatchTable;
}

/// What the stand-in servers send on the way through every place, and over a few hands at a table.
std::vector<standin::Message> traffic() {
    game().startOverAt(Place::MainMenu);
    for (const Place place : RunningGame::kPlaces) {
        game().goOnTo(place);
        game().driver.step(isTable(place) ? 150 : 5);
    }

    std::vector<standin::Message> messages;
    std::map<std::uint16_t, int> countById;
    for (standin::TcpServer* server : wireServers()) {
        for (const standin::Message& message : server->sent().all()) {
            if (++countById[Proto::idOf(message).key()] <= 3) messages.push_back(message);
        }
    }
    return messages;
}

/// The first byte of a stream says how many bytes come with each read; 0 sends it over the real connection.
Seeds streamSeeds() {
    const auto framed = [](Proto::Bytes payload) {
        const auto writer = std::make_unique<FrameWriter>();
        writer->append(payload);
        return textOf(writer->queued());
    };
    Seeds seeds;
    for (const standin::Message& message : traffic()) {
        const std::vector pair{message, message};
        seeds.push_back('\0' + framed(message));
        seeds.push_back('\7' + framed(FrameWriter::envelope(message, kEnvelopeKey).value()) + framed(message));
        seeds.push_back('\xFF' + framed(FrameWriter::bundle(pair, true)) + framed(FrameWriter::bundle(pair, false)));
    }
    return seeds;
}

void readStream(std::string_view input) {
    if (input.empty()) return;
    const std::size_t readSize = bytesOf(input).front();
    Proto::Bytes rest = bytesOf(input).subspan(1);
    if (readSize == 0) {
        gameAt(Place::MainMenu).servers.login().sendRaw(rest);
        playOn(input);
        return game().servers.login().cut();  // Or half a frame would swallow the next input.
    }

    const auto reader = std::make_unique<FrameReader>(std::string(kEnvelopeKey));
    while (!rest.empty() && !reader->freeSpace().empty()) {
        const std::size_t count = std::min({readSize, rest.size(), reader->freeSpace().size()});
        std::ranges::copy(rest.first(count), reader->freeSpace().begin());
        reader->added(count);
        rest = rest.subspan(count);
        while (const auto message = reader->next()) {
            if (textOf(*message).size() < sizeof(Proto::MessageId)) std::abort();
        }
    }
}

Seeds filesOf(const std::string& folder, std::string_view extension, std::uintmax_t largest = 8192) {
    std::set<std::string> contents;
    for (const auto& file : std::filesystem::recursive_directory_iterator(TestWorld::buildFolder() + folder)) {
        if (file.path().extension() != extension || file.file_size() > largest) continue;
        contents.insert(engine::Files::read(file.path().string()).value());
    }
    return {contents.begin(), contents.end()};
}

/// Where a web answer arrives: in a place, or on a screen opened there. The opener names the buttons to press one
/// after the other or, first, a screen of the table of screens, opened over the main menu.
struct Screen {
    Place place;
    std::vector<std::string> opener;
    std::set<std::string> tags = {};              // Of the web requests sent on the way there.
    std::vector<standin::Message> received = {};  // From the servers on the way there, one of each id.
    std::set<std::string> shows = {};             // Those that it shows over the place as it was found.
    std::set<std::string> tab = {};               // A tab's buttons, which tell it from the other tabs.
};

/// Runs `work` and gives the tags of the web requests that it sent, as the client's log names them.
template <class Work>
std::set<std::string> tagsSentBy(Work work) {
    std::set<std::string> tags;
    webRequests().tags = &tags;
    try {
        work();
    } catch (...) {
        webRequests().tags = nullptr;
        throw;
    }
    webRequests().tags = nullptr;
    return tags;
}

/// Lets the frames run until every web request has been answered. A screen may fill its list from an answer, and
/// the buttons of its rows come with it.
void awaitWebAnswers() {
    WebRequests& requests = webRequests();
    if (!game().driver.stepUntil([&] { return requests.answered >= requests.sent; }, kLongestWebAnswer)) {
        requests.answered = requests.sent;  // One that never comes must not hold up every screen after it.
    }
}

std::set<std::string> screensOnShow() {
    const std::vector<std::string> shown = ScreensOpened::onShow(game().driver);
    return {shown.begin(), shown.end()};
}

/// The screens of a place as the player comes, a table's as he sits down.
std::set<std::string>& bareScreens(Place place) {
    static std::map<Place, std::set<std::string>> screens;
    return screens[place];
}

/// What is on show over the place beyond what shows there as the player comes.
std::set<std::string> beyondBare(Place place) {
    std::set<std::string> beyond;
    std::ranges::set_difference(screensOnShow(), bareScreens(place), std::inserter(beyond, beyond.end()));
    return beyond;
}

/// The place as it is when the player has just come: whatever was open over it would cover its buttons.
void afresh(Place place) {
    try {
        if (game().isAt(place) && !isTable(place)) {
            SceneManager::sharedSceneManager()->reloadScene();
            game().driver.step(1);
        }
        // The table stays, since no route of the game builds one over another, and a dialog that floats above the
        // scenes outlasts a reload: the back key closes what is open, while it closes something.
        for (int press = 0; press < 3 && game().isAt(place) && !beyondBare(place).empty(); ++press) {
            const std::set<std::string> before = screensOnShow();
            game().driver.back();
            game().driver.step(1);
            if (screensOnShow() == before) break;
        }
        // Or else he sits down again.
        if (isTable(place) && game().isAt(place) && screensOnShow() != bareScreens(place))
            game().goOnTo(Place::MainMenu);
        if (!game().isAt(place) && isLoginServerConnected()) game().goOnTo(place);
    } catch (const Driver::Error&) {
    }
    if (!game().isAt(place)) game().startOverAt(place);
}

/// The topmost of that name whose centre lies in the window: a strip of cards lays the last of them beyond its edge.
const engine::Node* inView(std::string_view name) {
    const engine::Rect window = engine::Rect::of({}, engine::windowSize());
    const engine::Node* found = game().driver.find(name);
    for (const engine::Ref<engine::Node>& node : game().driver.tree()) {
        if ((node->name() == name || node->handlerName() == name) && window.contains(node->worldBox().center()))
            found = node.get();
    }
    return found;
}

void press(std::string_view opener) {
    awaitWebAnswers();
    if (const engine::Node* button = inView(opener)) {
        game().driver.tap(button);
    } else {
        ScreenTable::shared().open(opener);
    }
    game().driver.step(1);
}

/// By handler: the rows of a list share one.
std::multiset<std::string> buttonsOnShow() {
    std::multiset<std::string> names;
    for (const engine::Ref<engine::Node>& node : game().driver.tree()) {
        if (!node->handlerName().empty() && node->isEnabled()) names.emplace(node->handlerName());
    }
    return names;
}

/// Every place, every screen of the table of screens over the main menu, every screen that a button of one of those
/// opens, and then a button of that one: found by pressing them, so that a screen added later is among them. A button
/// that changes the buttons on show and opens nothing (a tab, of a place or of a screen) leads to a way of its own,
/// whose new buttons are pressed as those of the place or the screen it belongs to. A way that shows the screens that
/// one found before shows, from the same tab, is left out.
const std::vector<Screen>& screens() {
    constexpr int kDeepest = 2;
    static const std::vector<Screen> found = [] {
        struct Opened {
            Screen screen;
            std::set<std::string> screens;  // On show.
            std::set<std::string> buttons;  // To press from it.
            std::set<std::string> beyond;   // On show, beyond the place's own.
            int depth;                      // Of screens opened one over the other.
            std::set<std::string> tab;      // The buttons of the place's tab that it was opened from.
            bool isTab = false;
        };
        std::vector<Screen> all;
        // With the buttons that they offered: the same screens with buttons that none offered (a club's page of the
        // player's own club, not another's) are another way.
        std::map<std::tuple<Place, std::set<std::string>, std::set<std::string>>, std::set<std::string>> seen;
        std::set<std::tuple<Place, std::set<std::string>, std::set<std::string>>> tabs;  // By the buttons beyond.
        std::deque<Opened> toExplore;
        // Those that came over a place with no press (the broadcast bar, a marquee) come and go by themselves, and
        // tell no screen's inputs whether it is on show.
        std::map<Place, std::set<std::string>> comeAndGo;
        std::set<std::string> lastOnShow;
        const auto tryWay = [&](Screen screen, const Opened* parent) {
            // What the way before it showed may be gone: a button may close the screen that it lies on.
            screen.shows.clear();
            screen.tab.clear();
            std::multiset<std::string> buttonsBefore;
            try {
                screen.tags = tagsSentBy([&] {
                    afresh(screen.place);
                    if (parent) {
                        for (const std::string& shown : beyondBare(screen.place)) {
                            if (!lastOnShow.contains(shown)) comeAndGo[screen.place].insert(shown);
                        }
                    }
                    buttonsBefore = buttonsOnShow();
                    for (standin::TcpServer* server : wireServers()) server->sent().clear();
                    for (const std::string& name : screen.opener) press(name);
                    awaitWebAnswers();
                });
            } catch (const Driver::Error&) {
                return;
            }
            if (!game().isAt(screen.place)) return;
            std::set<std::uint16_t> ids;
            for (standin::TcpServer* server : wireServers()) {
                for (const standin::Message& message : server->sent().all()) {
                    if (message.size() >= sizeof(Proto::MessageId) && ids.insert(Proto::idOf(message).key()).second)
                        screen.received.push_back(message);
                }
            }
            const std::set<std::string> onShow = lastOnShow = screensOnShow();
            // A marquee over the main menu comes and goes.
            if (!parent) bareScreens(screen.place) = onShow;
            std::ranges::set_difference(onShow, bareScreens(screen.place),
                                        std::inserter(screen.shows, screen.shows.end()));
            Opened opened{screen, onShow, {}, {}, parent ? parent->depth + 1 : 0, parent ? parent->tab : screen.tab};
            // A place offers all of its buttons.
            std::ranges::set_difference(buttonsOnShow(), parent ? buttonsBefore : buttonsOnShow(),
                                        std::inserter(opened.beyond, opened.beyond.end()));
            opened.buttons = parent ? opened.beyond : std::set<std::string>(buttonsBefore.begin(), buttonsBefore.end());
            if (parent && opened.screens == parent->screens) {
                // A tab offers the buttons that it shows more of. A place's tab is a place of its own, a screen's tab
                // a way of that screen's.
                std::set<std::string> more;
                std::ranges::set_difference(opened.beyond, parent->beyond, std::inserter(more, more.end()));
                // The buttons of a tab that change what it shows (a check box, a row selected) make no tab of their
                // own: every tab is reached from the place or the screen.
                if (parent->isTab || more.empty() || !tabs.emplace(screen.place, opened.screens, opened.beyond).second)
                    return;
                opened.isTab = true;
                opened.depth = parent->depth;
                opened.buttons = more;
                if (parent->screen.opener.empty()) opened.tab = opened.beyond;
                opened.screen.tab = screen.tab = more;
            } else if (const auto [way, isNew] = seen.try_emplace({screen.place, opened.screens, opened.tab});
                       !isNew && std::ranges::includes(way->second, opened.beyond)) {
                return;
            } else {
                way->second.insert(opened.beyond.begin(), opened.beyond.end());
                // Its own buttons as they first show are its first tab.
                tabs.emplace(screen.place, opened.screens, opened.beyond);
            }
            all.push_back(screen);
            engine::log::info("inputs arrive at {} over place {}, showing {}", fmt::join(screen.opener, " > "),
                              static_cast<int>(screen.place), fmt::join(screen.shows, ", "));
            if (opened.depth < kDeepest && !opened.buttons.empty()) toExplore.push_back(std::move(opened));
        };
        for (const Place place : RunningGame::kPlaces) tryWay({place, {}}, nullptr);
        for (const std::string& name : ScreenTable::shared().names()) {
            const Opened menu{{Place::MainMenu, {}}, {}, {}, {}, 0, {}};
            tryWay({Place::MainMenu, {name}}, &menu);
        }
        for (; !toExplore.empty(); toExplore.pop_front()) {
            const Opened parent = toExplore.front();
            for (const std::string& button : parent.buttons) {
                Screen screen = parent.screen;
                screen.opener.push_back(button);
                tryWay(screen, &parent);
            }
        }
        for (Screen& screen : all) {
            std::erase_if(screen.shows,
                          [&](const std::string& shown) { return comeAndGo[screen.place].contains(shown); });
        }
        game().startOverAt(Place::MainMenu);
        return all;
    }();
    return found;
}

bool isOnShow(const Screen& screen) {
    if (!std::ranges::includes(screensOnShow(), screen.shows)) return false;
    const std::multiset<std::string> buttons = buttonsOnShow();
    return std::ranges::all_of(screen.tab, [&](const std::string& button) { return buttons.contains(button); });
}

/// How often an input found the screen that it was meant for on show, by screen.
struct Arrivals {
    int inputs = 0;
    int onShow = 0;
    std::set<std::string> instead = {};  // What was on show over the place at the last input that missed it.
};

/// Never destroyed: the game is ended at exit, after some statics have gone.
std::map<const Screen*, Arrivals>& arrivals() {
    static auto* counts = new std::map<const Screen*, Arrivals>;
    return *counts;
}

void open(const Screen& screen) {
    static const Screen* shown = nullptr;
    const bool hasArrived = goTo(screen.place);
    // An input before may have closed it, or put something over it.
    const bool isStillShown = !hasArrived && shown && shown->place == screen.place && isOnShow(*shown);
    if (!(isStillShown && shown == &screen)) {
        // The screen that was open would cover the button: the place starts afresh.
        const bool isAfresh = hasArrived || (isStillShown && shown->opener.empty());
        shown = &screen;
        // What an input told the client (that he has no club, no chips), or a hand that has moved on, may keep it
        // from opening: once more, from a fresh login, as the walk found it, at a table on his turn.
        for (int attempt = 0; attempt < 2 && !(attempt > 0 && isOnShow(screen)); ++attempt) {
            try {
                if (attempt > 0) {
                    game().startOverAt(screen.place);
                } else if (!isAfresh) {
                    afresh(screen.place);
                }
                for (const std::string& opener : screen.opener) press(opener);
                // As the walk found it: a tab may fill its list from an answer, and the buttons of its rows come with
                // it.
                awaitWebAnswers();
            } catch (const Driver::Error&) {
                // The inputs before have left the place in a state where the screen does not open; the input still
                // comes.
            }
        }
    }
    Arrivals& counted = arrivals()[&screen];
    ++counted.inputs;
    if (isOnShow(screen)) {
        ++counted.onShow;
    } else {
        counted.instead = beyondBare(screen.place);
    }
}

/// The screens that the input's first byte chooses from: the place itself first, then those opened there.
std::vector<const Screen*> screensAt(Place place) {
    std::vector<const Screen*> found;
    for (const Screen& screen : screens()) {
        if (screen.place == place) found.push_back(&screen);
    }
    return found;
}

std::string withScreen(std::size_t screen, Proto::Bytes message) {
    return static_cast<char>(screen) + textOf(message);
}

/// The first byte picks the screen of the place that the message arrives on. Every registered message comes to the
/// place itself and to one of its screens, and each screen gets what the servers sent on the way to it.
Seeds messageSeeds(Place place) {
    const std::vector<const Screen*> here = screensAt(place);
    // A walk that broke on the way would leave the target with the place alone, or none, and no run would say so.
    if (here.size() < 2) throw std::runtime_error(fmt::format("no screen was found open over place {}", int(place)));
    Seeds seeds;
    for (const standin::Message& message : traffic()) seeds.push_back(withScreen(0, message));
    std::size_t next = 0;
    for (int key = 0; key <= 0xFFFF; ++key) {
        const std::string id{static_cast<char>(key >> 8), static_cast<char>(key)};
        if (!CCommandHandle::sharedCommondHandle()->table().handles(Proto::idOf(bytesOf(id)))) continue;
        seeds.push_back(withScreen(0, bytesOf(id + std::string(600, '\0'))));
        for (const char filling : {'\1', '\xFF'}) {
            seeds.push_back(withScreen(next++ % here.size(), bytesOf(id + std::string(600, filling))));
        }
    }
    for (std::size_t screen = 0; screen < here.size(); ++screen) {
        for (const standin::Message& message : here[screen]->received) seeds.push_back(withScreen(screen, message));
    }
    return seeds;
}

auto messagesAt(Place place) {
    return [place](std::string_view input) {
        if (input.size() < 1 + sizeof(Proto::MessageId)) return;
        static const std::vector<const Screen*> here = screensAt(place);
        open(*here[bytesOf(input).front() % here.size()]);
        CConnectSocket::shared()->onReceiveData(bytesOf(input).subspan(1));
        playOn(input);
    };
}

/// The player heads the stand-in's club with join requests, so that the hall's own button opens a page of his with
/// every tab, which the other targets' walks leave for the founding of a club of his own.
void headAClub() {
    constexpr std::uint32_t kClubWithRequests = 102;
    static const bool isHead = [] {
        game().servers.clubs().makeHead(kClubWithRequests, game().servers.player().charID);
        // Told at each login.
        if (isLoginServerConnected()) game().servers.login().tellClub(kClubWithRequests);
        return true;
    }();
    (void)isHead;
}

/// Says, as a run ends, how many inputs found their screen on show, which screens no input found, and what showed
/// in place of each screen that some inputs missed.
void tellArrivals() {
    int inputs = 0;
    int onShow = 0;
    std::vector<std::string> neverOnShow;
    for (const auto& [screen, counted] : arrivals()) {
        inputs += counted.inputs;
        onShow += counted.onShow;
        if (counted.onShow == 0) neverOnShow.push_back(fmt::format("{}", fmt::join(screen->opener, " > ")));
        if (counted.onShow < counted.inputs) {
            fmt::print(stderr, "{} of {} inputs found {} over place {} showing {}; at the last that missed: {}\n",
                       counted.onShow, counted.inputs, fmt::join(screen->opener, " > "),
                       static_cast<int>(screen->place), fmt::join(screen->shows, ", "),
                       fmt::join(counted.instead, ", "));
        }
    }
    if (inputs == 0) return;
    fmt::print(stderr, "{} of {} inputs found their screen on show, on {} screens; never on show: {}\n", onShow, inputs,
               arrivals().size() - neverOnShow.size(), fmt::join(neverOnShow, "; "));
}

/// From here on, the first byte of an answer names a request that failed, with the status that its body begins with.
constexpr std::uint8_t kFailed = 0xC0;

/// The first byte of an answer picks its tag and the second where it arrives. Each answer of the stand-in is tried
/// with every tag, and each screen meets one of them.
Seeds webSeeds() {
    traffic();
    const Seeds files = filesOf("/site", ".xml");
    std::set<std::string> bodies(files.begin(), files.end());
    const engine::Worker worker;
    for (const standin::WebRequest& request : game().servers.web().requests()) {
        if (!request.path().ends_with(".php")) continue;
        bodies.insert(
            engine::HttpClient::fetch({game().servers.web().url() + request.target, request.body}, worker).body);
    }

    // A body comes with every tag on the same screen: the fuzzer runs seeds of one size together, and a screen that
    // stays saves the way to it.
    const std::size_t tags = CHttpHandle::shareHttpHandle()->tags().size();
    const auto seed = [](std::size_t tag, std::size_t screen, const std::string& body) {
        return std::string{static_cast<char>(tag), static_cast<char>(screen)} + body;
    };
    Seeds seeds;
    std::size_t screen = 0;
    for (const std::string& body : bodies) {
        ++screen;
        for (std::size_t tag = 0; tag < tags; ++tag) seeds.push_back(seed(tag, screen % screens().size(), body));
    }
    // And every screen meets an answer, and every tag that it asked for on the way to it, the answer that it waits
    // for there.
    const std::vector<std::string> some(bodies.begin(), bodies.end());
    // A request may also fail there, with a status or with none.
    const std::vector<std::string> known = CHttpHandle::shareHttpHandle()->tags();
    if (known.size() > 0x100 - kFailed) throw std::runtime_error("more web tags than the first byte can name");
    std::size_t asked = 0;
    std::set<std::string> unhandled;
    for (screen = 0; screen < screens().size(); ++screen) {
        seeds.push_back(seed(screen % tags, screen, some[screen % some.size()]));
        for (const std::string& tag : screens()[screen].tags) {
            const auto found = std::ranges::find(known, tag);
            if (found == known.end()) {
                unhandled.insert(tag);
                continue;
            }
            seeds.push_back(seed(found - known.begin(), screen, some[asked++ % some.size()]));
            seeds.push_back(seed(kFailed + (found - known.begin()), screen, asked % 2 ? "0" : "500"));
        }
    }
    // The tags are read from the log's line of each request; without them no screen would meet its own answers.
    if (asked == 0) throw std::runtime_error("no screen was seen asking for a web answer");
    // An answer to a tag that nobody handles is dropped, and its screen waits on.
    if (!unhandled.empty()) {
        throw std::runtime_error(
            fmt::format("requests without a handler for their answers: {}", fmt::join(unhandled, ", ")));
    }
    return seeds;
}

void answerWebRequest(std::string_view input) {
    if (input.size() < 2) return;
    open(screens()[bytesOf(input)[1] % screens().size()]);
    const std::vector<std::string> tags = CHttpHandle::shareHttpHandle()->tags();
    const std::uint8_t tag = bytesOf(input).front();
    const std::string_view body = input.substr(2);
    if (tag >= kFailed) {
        long status = 0;
        std::from_chars(body.data(), body.data() + body.size(), status);
        CHttpHandle::shareHttpHandle()->reciveHttpDataError(tags[(tag - kFailed) % tags.size()], status);
    } else {
        CHttpHandle::shareHttpHandle()->reciveHttpData(tags[tag % tags.size()], {"http://127.0.0.1/answer", "1", body});
    }
    playOn(input);
}

std::string asFile(std::string_view input) {
    const std::string path = engine::Files::writableFolder() + "input";
    std::ofstream(path, std::ios::binary) << input;
    return path;
}

void loadPackedTable(std::string_view input) {
    table::CTableBase<std::array<std::uint8_t, 8>> typed;
    table::CTableDataBase any;
    any.Load(asFile(input));
    typed.Load(asFile(input));
    for (const auto& record : typed.records()) {
        for (std::size_t column = 0; column < record.size(); column += sizeof(std::uint32_t)) {
            std::uint32_t offset = 0;
            std::memcpy(&offset, &record[column], sizeof offset);
            engine::log::debug("{} {}", typed.text(offset), any.text(offset));
        }
    }
}

Seeds pictureSeeds() {
    Seeds seeds = filesOf("/bundle", ".png");
    for (const int side : {1, 9, 40}) {
        const engine::Image image(side, side + 3, {200, 30, 90, 128});
        seeds.push_back(image.encodePng());
        seeds.push_back(image.encodeJpeg());
    }
    return seeds;
}

void showPicture(std::string_view input) {
    engine::Image::measure(input);
    if (!engine::Image::decode(input)) return;
    gameAt(Place::MainMenu);
    const std::string path = asFile(input);
    engine::TextureCache::shared().remove(path);
    auto* sprite = engine::runningScene()->add<engine::Sprite>();
    // A mask that is a file of its own is worked out by hand, one of a sheet is drawn.
    onMaskedSpriteWithSprite(sprite, path, "Images/commons/mainMenuhead_bg_self.png");
    onMaskedSpriteWithSprite(sprite, path, "head_bg.png");
    sprite->removeFromParent();
    game().driver.step();
}

}  // namespace

std::vector<FuzzTarget> fuzzTargets() {
    return {
        {"stream", streamSeeds, readStream},
        {"menu", [] { return messageSeeds(Place::MainMenu); }, messagesAt(Place::MainMenu)},
        {"hall", [] { return messageSeeds(Place::Hall); }, messagesAt(Place::Hall)},
        {"city", [] { return messageSeeds(Place::CityHall); }, messagesAt(Place::CityHall)},
        {"tournament", [] { return messageSeeds(Place::TournamentHall); }, messagesAt(Place::TournamentHall)},
        {"club",
         [] {
             headAClub();
             return messageSeeds(Place::ClubHall);
         },
         [](std::string_view input) {
             headAClub();
             static const auto arrive = messagesAt(Place::ClubHall);
             arrive(input);
         }},
        {"table", [] { return messageSeeds(Place::Table); }, messagesAt(Place::Table)},
        {"slots", [] { return messageSeeds(Place::SlotMachine); }, messagesAt(Place::SlotMachine)},
        {"match", [] { return messageSeeds(Place::MatchTable); }, messagesAt(Place::MatchTable)},
        {"web", webSeeds, answerWebRequest},
        {"tables", [] { return filesOf("/bundle", ".con32"); }, loadPackedTable},
        {"pictures", pictureSeeds, showPicture},
    };
}

void endFuzzedGame() {
    tellArrivals();
    g_game.reset();
}
