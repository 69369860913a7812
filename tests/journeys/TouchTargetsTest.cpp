// The look's touch targets and edge margins over every screen that a driver can open by name, and the main menu.
#include <set>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "support/Journey.h"
#include "support/Screens.h"

namespace {

class TouchTargets : public Journey {
protected:
    TouchTargets() : Journey(1136) {}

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

TEST_F(TouchTargets, TheTableKeepsTheLook) {
    sitDown();
    waitForOwnTurn();
    // Its corner controls and its action buttons lie where the look's picture of the table has them.
    note("table", Margins::HeldToCorners);
    for (const std::string& offence : m_offences) ADD_FAILURE() << offence;
}

}  // namespace
