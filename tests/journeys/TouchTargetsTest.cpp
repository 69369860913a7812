// The look's touch targets, edge margins and least type over the main menu, every screen that a driver can open by
// name, the halls and a full table at each width.
#include <set>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/text/Money.h"
#include "engine/nodes/Label.h"
#include "standin/room/TableSetup.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "support/Screens.h"

namespace {

/// Not yet mended, by the hall that shows them and their names. The halls' top bars lie beside their controls rather
/// than hold them, so that the check measures those against the screen, 14 from its top as the main menu's bar holds
/// its own; and the match list runs under the screen's bottom.
constexpr std::string_view kKnownInHalls[]{"onHall: edge onBack ",      "onHall: edge m_payButton ",
                                           "onHall: edge m_gameRoom1 ", "onHall: edge m_gameRoom2 ",
                                           "onHall: edge m_gameRoom4 ", "onHall: edge normalModeBtn2 ",
                                           "onSng: edge onHelp ",       "onSng: edge scrollView "};

class TouchTargets : public Journey {
protected:
    explicit TouchTargets(float width = 1136) : Journey(width) {}

    /// Each offence once, with the first screen that showed it: what lies under a panel shows again under the next.
    void note(std::string_view screen, Margins margins = Margins::Kept) {
        for (std::string& offence : lookOffences(margins)) {
            if (!m_seen.insert(offence).second) continue;
            m_offences.push_back(fmt::format("{}: {}", screen, offence));
        }
    }

    void backToMenu() {
        SceneManager& scenes = *SceneManager::sharedSceneManager();
        currentScene() == SceneType::MainMenu ? scenes.reloadScene() : void(scenes.changeScene(SceneType::MainMenu));
        driver.step(1);
    }

    std::set<std::string> m_seen;
    std::vector<std::string> m_offences;
};

TEST_F(TouchTargets, EveryScreenByNameKeepsTheLook) {
    logIn();
    note("main menu");
    for (const std::string& name : ScreenTable::shared().names()) {
        ASSERT_TRUE(ScreenTable::shared().open(name)) << name;
        driver.step(1);
        note(name);
        backToMenu();
    }
    for (const std::string& offence : m_offences) ADD_FAILURE() << offence;
}

TEST_F(TouchTargets, TheHallsKeepTheLook) {
    logIn();
    for (const auto& [button, hall] : {std::pair{"onHall", SceneType::MainHall},
                                       {"onSng", SceneType::TournamentHall},
                                       {"onMTT", SceneType::TournamentHall}}) {
        driver.step(1);
        driver.tap(button);
        waitFor(button, [hall] { return currentScene() == hall; });
        driver.step(2);
        note(button);
        backToMenu();
    }
    for (const std::string& offence : m_offences) {
        const auto isKnown = [&](std::string_view known) { return offence.starts_with(known); };
        if (!std::ranges::any_of(kKnownInHalls, isKnown)) ADD_FAILURE() << offence;
    }
}

/// A width and a number of seats.
class TableLookAtWidth : public testing::WithParamInterface<std::tuple<int, int>>, public TouchTargets {
protected:
    TableLookAtWidth() : TouchTargets(static_cast<float>(std::get<0>(GetParam()))) {}

    /// Each bet's and pot's plate on show holds the whole of an amount on the table, with none of its digits dropped,
    /// and the plate reaches under all of it.
    void noteCutAmounts(std::string_view screen) {
        std::set<std::string> whole;
        for (const auto& player : clientState().getPlayerList()) {
            whole.insert(Utilities::GetMoneyString(player.chipInTurn, 4));
        }
        for (const auto& pool : clientState().getGameData()->pools)
            whole.insert(Utilities::GetMoneyString(pool.chip, 4));
        for (const engine::Ref<engine::Node>& node : driver.tree()) {
            const auto* amount = dynamic_cast<const engine::Label*>(node.get());
            const std::string& name = node->name();
            const bool isBet = name.starts_with("m_chipCount");
            if (!amount || !amount->isVisible() || !(isBet || name.starts_with("m_poolCount"))) continue;
            if (!whole.contains(amount->text())) {
                m_offences.push_back(
                    fmt::format("{}: {} shows {}, which is no whole amount", screen, name, amount->text()));
            }
            const std::string plate =
                isBet ? name + "Back" : "m_poolCountBack" + name.substr(std::size("m_poolCount") - 1);
            const engine::Node* back = driver.find(plate);
            const engine::Rect text = amount->worldBox();
            if (!back || text.x < back->worldBox().x || text.right() > back->worldBox().right()) {
                m_offences.push_back(fmt::format("{}: {} runs past its plate", screen, name));
            }
        }
    }
};

TEST_P(TableLookAtWidth, AFullTableOfTheLargestFiguresKeepsTheLook) {
    constexpr standin::Chips kLargest = 1'234'567'890'123;
    const auto [width, seats] = GetParam();
    servers.player().name = std::string(32, 'W');
    standin::TableSetup setup{.capacity = seats, .playerSeat = 1, .playerStack = kLargest};
    // The player has the button; the first two after the blinds bet all they have before his turn.
    for (standin::SeatID seat = 2; seat <= seats; ++seat) {
        setup.opponents.push_back({.seat = seat, .stack = kLargest, .script = seat == 4 || seat == 5 ? "all-in" : ""});
    }
    sitDown(setup);
    waitForOwnTurn();
    // The chips of the bet before his turn land on their plate, which is measured too.
    driver.step(1);
    // Its corner controls and its action buttons lie where the look's picture of the table has them; the seats, bets
    // and pots keep the margin at every width.
    const std::string name = fmt::format("table_largest_figures_{}_{}", seats, width);
    note(name, Margins::HeldToCorners);
    noteCutAmounts(name);
    saveScreen(name);
    if (seats > 2) {
        driver.tap("m_foldButton");
        waitFor("the pots", [this] { return driver.find("m_poolCount1"); });
        driver.step(1);
        note(name + " pots", Margins::HeldToCorners);
        noteCutAmounts(name + " pots");
        saveScreen(name + "_pots");
    }
    for (const std::string& offence : m_offences) ADD_FAILURE() << offence;
}

INSTANTIATE_TEST_SUITE_P(Widths, TableLookAtWidth,
                         testing::Combine(testing::Values(960, 1136, 1400), testing::Values(9, 5, 2)));

}  // namespace
