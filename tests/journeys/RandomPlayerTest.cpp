// A player who knows no screen taps, drags, types and presses the back key while the network misbehaves.
// VEZIV_RANDOM_MINUTES sets how much game time he plays, and VEZIV_RANDOM_SEED what he does. At the end he lists the
// screens that he never opened; in two hours or more he must have opened all but those that only `open` shows, in his
// play or in a spell of it in one of those.

#include <random>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/Role.h"
#include "proto/RoomType.h"
#include "support/Journey.h"
#include "support/ScreensOpened.h"
#include "table/tutorial/GuideLayer.h"
#include "ui/base/Popup.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

using namespace engine;
using standin::DealerRooms;

namespace {

constexpr double kRoundSeconds = 90;
/// Longer than a spell of trouble and the time-outs that it sets off.
constexpr double kLongestWaitSeconds = 90;
constexpr double kLongestWayHomeSeconds = 900;
constexpr std::string_view kNoWayHome = "there is no way to the main menu";
/// Of game time, in which he must open every screen that something other than `open NAME` opens.
constexpr int kMinutesToFindEveryScreen = 120;
/// Of play in each screen that only `open` shows, for each minute of the run: a minute in a run of two hours.
constexpr double kSpellInOpenedPerMinute = 0.5;
/// Of the control that the tutorial points out, against at most 1 for each of the others.
constexpr double kWeightOfPointedOut = 20;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return parseNumber<int>(value ? value : "").value_or(fallback);
}

class RandomPlayer : public Journey {
protected:
    RandomPlayer() : Journey(1136, seed()) {
        // The board and the sign-in calendar that a login brings are screens too.
        servers.login().pushesNoticesAtLogin = true;
        servers.login().pushesSignInAtLogin = true;
        driver.beforeEachFrame([this] {
            if (!ProgressHUD::isShown()) m_lastFreeAt = Clock::steadySeconds();
            if (Clock::steadySeconds() - m_lastFreeAt > kLongestWaitSeconds) giveUp("the wait indicator stays");
            screens.look(driver);
        });
    }

    static std::uint32_t seed() { return fromEnvironment("VEZIV_RANDOM_SEED", 1); }

    void playRound() {
        changeWorld();
        changeStanding();
        const double start = Clock::steadySeconds();
        const double troubleAt = start + below(60);
        actUntil(troubleAt);
        makeTrouble();
        actUntil(troubleAt + 5 + below(35));
        endTrouble();
        actUntil(start + kRoundSeconds);
        driver.picture();
    }

    /// By nothing but the back key and more random input. Some panels take no back key and close on a touch beside
    /// their box, where no control may be.
    void findWayHome() {
        const double deadline = Clock::steadySeconds() + kLongestWayHomeSeconds;
        while (!isHome()) {
            if (Clock::steadySeconds() > deadline) giveUp(kNoWayHome);
            switch (below(4)) {
                case 0: driver.touch(anywhere()); break;
                case 1: tapSomething(); break;
                default: driver.back();
            }
            driver.step(0.6);
        }
    }

    /// After the play, the screens that the driver's `open` shows: those that no button reaches. He plays a while in
    /// each, as a tester with the driver would, opening it again whenever he has left it, and so finds what lies behind
    /// them: those go into `behind`.
    ScreensOpened openEachByName(double spellSeconds, ScreensOpened& behind) {
        ScreensOpened opened;
        for (const std::string& name : ScreenTable::shared().names()) {
            const std::vector<std::string> before = ScreensOpened::onShow(driver);
            ScreenTable::shared().open(name);
            driver.step(1);
            opened.look(driver);
            // The screens that the name brought, and none that were there before it.
            std::set<std::string> shown;
            for (std::string& screen : ScreensOpened::onShow(driver)) shown.insert(std::move(screen));
            for (const std::string& screen : before) shown.erase(screen);
            const auto isShown = [&] {
                return std::ranges::any_of(ScreensOpened::onShow(driver),
                                           [&](const std::string& screen) { return shown.contains(screen); });
            };
            for (const double end = Clock::steadySeconds() + spellSeconds;
                 !shown.empty() && Clock::steadySeconds() < end;) {
                if (!isShown()) {
                    ScreenTable::shared().open(name);
                    driver.step(1);
                }
                act();
                driver.step(below(4) == 0 ? 0 : below(15) / 10.);
                behind.look(driver);
            }
            leaveOpened(name);
        }
        return opened;
    }

    /// As findWayHome(), but a screen that only `open` shows may leave no way back, since nothing of the game put it
    /// there: a row that takes the back key and every touch and has no close. The tester then starts the main menu
    /// afresh, and says so. A wait indicator that stays fails the run all the same.
    void leaveOpened(std::string_view name) {
        try {
            findWayHome();
        } catch (const Driver::Error& error) {
            if (!std::string_view(error.what()).starts_with(kNoWayHome)) throw;
            fmt::print("no way back after `open {}`: {}\n", name, error.what());
            SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
            driver.step(1);
            findWayHome();
        }
    }

    ScreensOpened screens;

private:
    int below(std::size_t limit) { return static_cast<int>(m_dice() % limit); }
    Point anywhere() { return {static_cast<float>(below(1136)), static_cast<float>(below(640))}; }

    bool isHome() const {
        return currentScene() == SceneType::MainMenu && isLoginServerConnected() && !ProgressHUD::isShown() &&
               !QxDialog::isShown() && !driver.findKind<Popup>();
    }

    [[noreturn]] void giveUp(std::string_view why) const {
        throw Driver::Error(fmt::format("{}; scene {} shows {}: {}", why, static_cast<int>(currentScene()),
                                        fmt::join(ScreensOpened::onShow(driver), ", "),
                                        fmt::join(driver.texts(), " | ")));
    }

    void actUntil(double time) {
        while (Clock::steadySeconds() < time) {
            act();
            driver.step(below(4) == 0 ? 0 : below(15) / 10.);
        }
    }

    void act() {
        // A room's password may be any of these, and no log may show one, so none is a number as common in the log
        // as a player's id or a prop's kind. A contact form takes a name and an address only in characters beyond
        // ASCII, as a player of this country types them.
        static const std::array<std::string, 8> kTexts{
            "", "4417", "44172093", "13800138000", "-4417", "a&b=%s%n", std::string(300, '9'), "北京市海淀区"};
        // Nor may a log show what goes into a password field, so it gets words that nothing else is given: a chip
        // amount that the game may well log is never mistaken for a password typed elsewhere.
        static const std::array<std::string, 4> kSecrets{"pw123456", "-1pw", "a&b=%s%npw", std::string(300, '7')};
        if (Keyboard::Client* field = Keyboard::shared().client(); field && below(4) != 0) {
            return driver.type(field->isSecret() ? leastTyped(*field, kSecrets) : leastTyped(*field, kTexts));
        }
        // The tutorial asks him for one press after another, and he mostly gives them. While it plays a step of its
        // own it asks for none, and he watches.
        if (const GuideLayer* tutorial = GuideLayer::current()) {
            if (!tutorial->pointedOut() || !tutorial->pointedOut()->isEnabled()) return;
            if (below(10) != 0) return tapSomething();
        }
        switch (below(20)) {
            case 0: return driver.back();
            case 1:
            case 2: return driver.drag(anywhere(), anywhere());
            case 3:
            case 4:
            case 5: return driver.touch(anywhere());
            default: return tapSomething();
        }
    }

    /// Of those texts, one that he has typed least into such a field on the screen on top, so that in time each field
    /// gets each of them, as each control gets pressed.
    template <std::size_t N>
    const std::string& leastTyped(const Keyboard::Client& field, const std::array<std::string, N>& texts) {
        const std::vector<std::string> shown = ScreensOpened::onShow(driver);
        const std::string place = fmt::format("{}/{}", shown.empty() ? "" : shown.back(), typeid(field).name());
        std::vector<double> weights;
        for (const std::string& text : texts) weights.push_back(1. / (1 + m_typed[place + '/' + text]));
        const std::size_t chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_dice);
        ++m_typed[place + '/' + texts[chosen]];
        return texts[chosen];
    }

    /// Prefers the controls that he has pressed least, so that in time he finds what lies behind each of them. In the
    /// tutorial he rather presses the one that it points out, however often he has pressed it before.
    void tapSomething() {
        std::vector<Point> targets;
        std::vector<std::string> controls;
        std::vector<bool> pointedOut;
        const GuideLayer* tutorial = GuideLayer::current();
        for (const Ref<Node>& node : driver.tree()) {
            if (node->isModal()) {
                targets.clear();
                controls.clear();
                pointedOut.clear();
            }
            const bool invites = node->touchOptions() || !node->handlerName().empty();
            const Point center = node->worldBox().center();
            if (invites && node->isEnabled() && Rect::of({}, windowSize()).contains(center)) {
                targets.push_back(center);
                controls.push_back(controlOf(*node));
                pointedOut.push_back(tutorial && node.get() == tutorial->pointedOut());
            }
        }
        if (targets.empty()) return driver.touch(anywhere());
        std::vector<double> weights;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            weights.push_back(pointedOut[i] ? kWeightOfPointedOut : 1. / (1 + m_presses[controls[i]]));
        }
        const std::size_t chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_dice);
        ++m_presses[controls[chosen]];
        driver.touch(targets[chosen]);
    }

    /// The same control in every frame and every visit: the class of the screen that holds it, its own and its name.
    static std::string controlOf(const Node& node) {
        const Node* screen = &node;
        while (screen && !dynamic_cast<const Screen*>(screen)) screen = screen->parent();
        const std::string_view name = node.handlerName().empty() ? node.name() : node.handlerName();
        return fmt::format("{}/{}/{}", screen ? typeid(*screen).name() : "", typeid(node).name(), name);
    }

    void makeTrouble() {
        noteRooms();
        standin::TcpServer& server = below(2) == 0 ? static_cast<standin::TcpServer&>(servers.login()) : servers.room();
        switch (below(6)) {
            case 0: return server.cut();
            case 1: return server.delay(1 + below(8));
            case 2: return server.splitFrames(1 + below(40));
            case 3: return server.silence();
            case 4:
                for (const standin::WebRequest& request : servers.web().requests())
                    m_failingPaths.insert(request.path());
                for (const std::string& path : m_failingPaths) servers.web().fail(path);
                return;
            default:
                // Or he loses his chips the next time that he plays at a multi-table match, which offers him a rebuy.
                return servers.room().matches().offerRebuyAtMatch(1 + below(3));
        }
    }

    /// Between rounds his world moves on as a real server's does, through what the stand-ins say and hold: his chips
    /// run out or come back, he gains a level, a club makes him its head, a maintenance is announced, and now and then
    /// the server sends him back to log in afresh, as a player who has never played or with one relief left. The
    /// platform offers a new version, the live dealer moves to the rooms of the type that he played last, a parcel
    /// restocks his bag, and a match that he has signed up for is brought forward to start late in the round, when he
    /// may well be at a table, or one that has been played is listed again.
    void changeWorld() {
        standin::Player& player = servers.player();
        if (m_maintenance) servers.web().restore("/res/maintenance.xml");
        m_maintenance = false;
        switch (below(14)) {
            case 0: player.chips = below(standin::Player::kBrokeLine); return servers.login().tellChips();
            case 1: player.chips = 123'456; return servers.login().tellChips();
            case 2: {
                Proto::stUpgrade upgrade;
                upgrade.levelIndex = static_cast<std::uint16_t>(player.level++);
                upgrade.exp = 100 * upgrade.levelIndex;
                upgrade.rewardChips = 500;
                return servers.login().send(upgrade);
            }
            case 3: {
                // A club with join requests waiting for its head, while one is left, or else any club whose head
                // hands it over: he may have dissolved or left them.
                std::vector<standin::Club>& clubs = servers.clubs().all();
                if (clubs.empty() || servers.clubs().of(player.charID)) return;
                const auto waiting =
                    std::ranges::find_if(clubs, [](const auto& club) { return !club.applicants.empty(); });
                const standin::Club& club = waiting != clubs.end() ? *waiting : clubs[below(clubs.size())];
                return servers.clubs().makeHead(club.id, player.charID);
            }
            case 4:
                m_maintenance = true;
                servers.web().answer("/res/maintenance.xml",
                                     R"(<Root><t size="30" color="242,201,107" text="停机维护"/></Root>)");
                return servers.login().kick();
            case 5:
                player.makeNew();
                player.hallTipSeen = false;
                return servers.login().kick();
            case 6:
                // Mostly of a new major version, which he may not decline, so that the download mostly follows.
                return java.offerUpdate(below(3) == 0 ? "2.1.3" : "3.0.1", "18.6 MB",
                                        "1. 牌桌动画更流畅\n2. 修复了弱网下的重连问题");
            case 7:
                // To the plain rooms of the type that he played last, of every blind.
                if (m_lastRooms) {
                    servers.dealerRooms() = *m_lastRooms;
                    servers.login().tellDealers();
                }
                return;
            case 8: {
                // A match that he has signed up for starts late in the round, or else one that has been played is
                // listed again, for a run of its own in twenty minutes.
                standin::TournamentDesk& matches = servers.login().tournaments();
                for (standin::MttPlan& match : matches.mtts()) {
                    if (matches.isSignedUp(match.id) && !matches.hasStarted(match.id))
                        return matches.reschedule(match, 45 + below(40));
                }
                for (standin::MttPlan& match : matches.mtts()) {
                    if (matches.hasStarted(match.id)) return matches.reschedule(match, 20 * 60);
                }
                return;
            }
            case 9: {
                // A parcel that brings the props of his first bag again: the rich-man card and the dragon balls.
                const standin::Player fresh;
                player.bag = fresh.bag;
                player.richCardLeft = fresh.richCardLeft;
                return servers.login().tellBag();
            }
            case 10:
                // Or he comes back today with one relief left, whose grant says that none is left after it.
                player.chips = below(standin::Player::kBrokeLine);
                player.reliefLeft = 1;
                return servers.login().kick();
            default: return;
        }
    }

    /// His standing moves on too: he wins master score enough for the exchange's dearer goods, and he joins the
    /// platform's VIP membership or lets it lapse. His next login tells the game.
    void changeStanding() {
        if (below(4) != 0) return;
        servers.player().points += 25'000;
        java.setOwnVip(below(2) == 0);
    }

    /// The type of the cash table that he is at, for the dealer to move to.
    void noteRooms() {
        const standin::Table* table = servers.room().table();
        if (table && table->playerSeat() != standin::kNoSeat && !Proto::isTournament(table->room().type))
            m_lastRooms = DealerRooms{table->room().type, 0};
    }

    void endTrouble() {
        noteRooms();
        for (standin::TcpServer* server : std::array<standin::TcpServer*, 2>{&servers.login(), &servers.room()}) {
            server->delay(0);
            server->splitFrames(0);
            server->silence(false);
        }
        for (const std::string& path : m_failingPaths) servers.web().restore(path);
    }

    std::mt19937 m_dice{seed()};
    std::set<std::string> m_failingPaths;
    std::map<std::string, int> m_presses;
    std::map<std::string, int> m_typed;
    bool m_maintenance = false;
    std::optional<DealerRooms> m_lastRooms;
    double m_lastFreeAt = Clock::steadySeconds();
};

TEST_F(RandomPlayer, NeverCrashesAndAlwaysFindsHisWayBack) {
    const int minutes = fromEnvironment("VEZIV_RANDOM_MINUTES", 20);
    const double end = Clock::steadySeconds() + 60 * minutes;
    launch();
    while (Clock::steadySeconds() < end) {
        playRound();
        findWayHome();
    }
    const std::vector<std::string> neverOpened = screens.neverOpened();
    ScreensOpened behindByName;
    const ScreensOpened byName = openEachByName(kSpellInOpenedPerMinute * minutes, behindByName);
    std::vector<std::string> unreached;
    std::size_t foundBehind = 0;
    for (const std::string& screen : neverOpened) {
        const bool onlyByName = byName.hasOpened(screen);
        const bool isBehind = !onlyByName && behindByName.hasOpened(screen);
        fmt::print("never opened: {}{}\n", screen,
                   onlyByName ? " (only `open` shows it)"
                   : isBehind ? " (found behind one that only `open` shows)"
                              : "");
        if (isBehind) ++foundBehind;
        if (!onlyByName && !isBehind) unreached.push_back(screen);
    }
    fmt::print("{} of {} screens opened in play, {} more behind those that only `open` shows\n",
               ScreensOpened::all().size() - neverOpened.size(), ScreensOpened::all().size(), foundBehind);
    // A shorter run only lists them.
    if (minutes >= kMinutesToFindEveryScreen) {
        EXPECT_THAT(unreached, testing::IsEmpty()) << "he never found his way to these";
    }
}

}  // namespace
