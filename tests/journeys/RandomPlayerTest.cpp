// A player who knows no screen taps, drags, types and presses the back key while the network misbehaves.
// VEZIV_RANDOM_MINUTES sets how much game time he plays, and VEZIV_RANDOM_SEED what he does.

#include <random>

#include "common/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "support/Journey.h"
#include "ui/base/Popup.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"

using namespace engine;

namespace {

constexpr double kRoundSeconds = 90;
/// Longer than a spell of trouble and the time-outs that it sets off.
constexpr double kLongestWaitSeconds = 90;
constexpr double kLongestWayHomeSeconds = 900;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return parseNumber<int>(value ? value : "").value_or(fallback);
}

class RandomPlayer : public Journey {
protected:
    RandomPlayer() : Journey(1136, seed()) {
        driver.beforeEachFrame([this] {
            if (!ProgressHUD::isShown()) m_lastFreeAt = Clock::steadySeconds();
            if (Clock::steadySeconds() - m_lastFreeAt > kLongestWaitSeconds) giveUp("the wait indicator stays");
            ++framesByScene[static_cast<int>(currentScene())];
        });
    }

    static std::uint32_t seed() { return fromEnvironment("VEZIV_RANDOM_SEED", 1); }

    void playRound() {
        const double start = Clock::steadySeconds();
        const double troubleAt = start + below(60);
        actUntil(troubleAt);
        makeTrouble();
        actUntil(troubleAt + 5 + below(35));
        endTrouble();
        actUntil(start + kRoundSeconds);
        driver.picture();
    }

    /// By nothing but the back key and more random input.
    void findWayHome() {
        const double deadline = Clock::steadySeconds() + kLongestWayHomeSeconds;
        while (!isHome()) {
            if (Clock::steadySeconds() > deadline) giveUp("there is no way to the main menu");
            below(2) == 0 ? driver.back() : tapSomething();
            driver.step(0.6);
        }
    }

    std::map<int, int> framesByScene;

private:
    int below(std::size_t limit) { return static_cast<int>(m_dice() % limit); }
    Point anywhere() { return {static_cast<float>(below(1136)), static_cast<float>(below(640))}; }

    bool isHome() const {
        return currentScene() == SceneType::MainMenu && isLoginServerConnected() && !ProgressHUD::isShown() &&
               !QxDialog::isShown() && !driver.findKind<Popup>();
    }

    [[noreturn]] void giveUp(std::string_view why) const {
        throw Driver::Error(fmt::format("{}; scene {} shows: {}", why, static_cast<int>(currentScene()),
                                        fmt::join(driver.texts(), " | ")));
    }

    void actUntil(double time) {
        while (Clock::steadySeconds() < time) {
            act();
            driver.step(below(4) == 0 ? 0 : below(15) / 10.);
        }
    }

    void act() {
        static const std::array<std::string, 7> kTexts{
            "", "123", "123456", "13800138000", "-1", "a&b=%s%n", std::string(300, '9')};
        if (Keyboard::shared().client() && below(4) != 0) return driver.type(kTexts[below(kTexts.size())]);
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

    void tapSomething() {
        std::vector<Point> targets;
        for (const Ref<Node>& node : driver.tree()) {
            if (node->isModal()) targets.clear();
            const bool invites = node->touchOptions() || !node->handlerName().empty();
            const Point center = node->worldBox().center();
            if (invites && node->isEnabled() && Rect::of({}, windowSize()).contains(center)) targets.push_back(center);
        }
        driver.touch(targets.empty() ? anywhere() : targets[below(targets.size())]);
    }

    void makeTrouble() {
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
            default: return;  // A quiet round.
        }
    }

    void endTrouble() {
        for (standin::TcpServer* server : std::array<standin::TcpServer*, 2>{&servers.login(), &servers.room()}) {
            server->delay(0);
            server->splitFrames(0);
            server->silence(false);
        }
        for (const std::string& path : m_failingPaths) servers.web().restore(path);
    }

    std::mt19937 m_dice{seed()};
    std::set<std::string> m_failingPaths;
    double m_lastFreeAt = Clock::steadySeconds();
};

TEST_F(RandomPlayer, NeverCrashesAndAlwaysFindsHisWayBack) {
    const double end = Clock::steadySeconds() + 60 * fromEnvironment("VEZIV_RANDOM_MINUTES", 20);
    launch();
    while (Clock::steadySeconds() < end) {
        playRound();
        findWayHome();
    }
    for (const auto& [scene, frames] : framesByScene) fmt::print("scene {}: {} frames\n", scene, frames);
    EXPECT_TRUE(framesByScene.contains(static_cast<int>(SceneType::Table))) << "he never got to a table";
}

}  // namespace
