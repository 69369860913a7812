// The buttons of the prop strip as a table draws them, before a profile holds them.
#include "account/profile/OthersInfoLayer.h"
#include "engine/scene/Director.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "support/DeskStage.h"
#include "table/props/DesktopPanel.h"

namespace {

class PropCell : public DeskStage {
protected:
    // Returns the first child text of the cell that ends in the charm word, sign and number
    // included. A cell without such a text gives an empty string, which is what the check on the
    // trial card relies on.
    std::string charmOf(const DesktopPanel& strip, DESKTOPEFFECTTYPE kind) const {
        for (const auto& node : strip.cellOf(kind)->children()) {
            if (node->shownText().ends_with("魅力")) return std::string(node->shownText());
        }
        return {};
    }
};

TEST_F(PropCell, ShowsTheCharmOfEachThrowAndKeepsTheCardsPicturesUntilTheCatalogueComes) {
    openDesk(9, 1, {1, 3});
    // With 20 set, the single charm is lifted to 50 and the larger one is five times that lifted
    // value: 250, not 5 x 20 = 100.
    clientState().setBlinds(20);
    ASSERT_FALSE(PropManager::getIntance()->getConfig(68)) << "no catalogue yet";
    PropManager::getIntance()->set({.propID = 68, .count = 1});
    auto* strip = show<DesktopPanel>();
    strip->refresh(3);
    strip->setPosition({300, 300});

    EXPECT_EQ(charmOf(*strip, DESKTOPEFFECTTYPE::Flower), "+50魅力");
    EXPECT_EQ(charmOf(*strip, DESKTOPEFFECTTYPE::Rock), "-50魅力");
    EXPECT_EQ(charmOf(*strip, DESKTOPEFFECTTYPE::Kiss), "+250魅力");
    EXPECT_EQ(charmOf(*strip, DESKTOPEFFECTTYPE::Egg), "-250魅力");
    EXPECT_EQ(charmOf(*strip, DESKTOPEFFECTTYPE::TrialCard), "") << "a card gives no charm";

    const DesktopCell* trial = strip->cellOf(DESKTOPEFFECTTYPE::TrialCard);
    EXPECT_TRUE(trial->isVisible());
    EXPECT_EQ(trial->find("back")->pictureName(), "glamourIcon.png");
    EXPECT_EQ(strip->cellCount(), 5);
}

TEST_F(PropCell, WithoutEitherRecordOfThePlayerAThrowSendsNothingAndClosesTheProfile) {
    openDesk(9, 1, {1, 3});
    // A player whom neither the role cache nor the platform knows.
    OthersInfoLayer::showOtherinfoLayer(engine::runningScene(), nullptr, 4242);
    settle();
    auto* strip = driver.findKind<DesktopPanel>();
    ASSERT_TRUE(strip);
    // Takes away what opening the desk and the profile sent, so that the check after the tap sees
    // only what the throw adds.
    roomServer.takeMessages();
    driver.tap(strip->cellOf(DESKTOPEFFECTTYPE::Flower)->find("m_bgSprite"));
    settle();
    EXPECT_TRUE(roomServer.takeMessages().empty());
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
}

TEST_F(PropCell, WithOnlyThePlatformRecordAThrowFindsThePlayerByIt) {
    openDesk(9, 1, {1, 3});
    // The record has to exist before the profile opens. With a character id of 0, "p3" is the only
    // lead to the player in seat 3.
    stVornUserData* user = CVornGenerate::sharedVornGenerate()->AddVornUserData("p3");
    user->installed = true;
    user->nickname = "石头";
    // Her role is not cached, and the profile names no character id.
    OthersInfoLayer::showOtherinfoLayer(engine::runningScene(), user, 0);
    settle();
    auto* strip = driver.findKind<DesktopPanel>();
    ASSERT_TRUE(strip);
    roomServer.takeMessages();
    driver.tap(strip->cellOf(DESKTOPEFFECTTYPE::Flower)->find("m_bgSprite"));
    settle();
    // The layout leaves no gaps: the thrower's seat 1 is one byte at 14, the target seat 3 four
    // bytes from 15, then two 16-bit fields at 19 and 21 fill the message to its 23 bytes.
    EXPECT_THAT(roomServer.takeMessages(),
                testing::Contains(Wire(3, 82, 23).u8(14, 1).u32(15, 3).u16(19, 1).u16(21, 1)));
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
}

}  // namespace
