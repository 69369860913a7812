// The strips of an earlier shop, which no screen of the game holds.
#include "engine/scene/Director.h"
#include "shop/cards/CChargecard.h"
#include "shop/strips/CCardLayer.h"
#include "shop/strips/ChargePanel.h"
#include "shop/strips/ExchangePanel.h"
#include "shop/strips/Exchargecard.h"
#include "support/Journey.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

class OldStrips : public Journey {
protected:
    template <class Strip>
    Strip* place(engine::Point at) {
        const auto strip = engine::make<Strip>();
        strip->setPosition(at);
        // Over the menu, which would take the touches meant for the strip.
        strip->setModal(true);
        engine::runningScene()->addChild(strip, 100);
        driver.step(0.5);
        // The local handle ends here, so the raw pointer is good only while the scene keeps the
        // strip as its child.
        return strip.get();
    }

    template <class Card>
    int cardsOf(const engine::Node* strip) const {
        int found = 0;
        for (const auto& node : driver.tree()) {
            if (!dynamic_cast<Card*>(node.get())) continue;
            for (const engine::Node* up = node.get(); up; up = up->parent()) {
                if (up == strip) ++found;
            }
        }
        return found;
    }

    /// The centre of the card of that place in the window.
    engine::Point cardAt(const engine::Node* strip, int index) const {
        for (const auto& node : driver.tree()) {
            auto* card = dynamic_cast<Exchargecard*>(node.get());
            if (!card) continue;
            for (const engine::Node* up = card; up; up = up->parent()) {
                // The cells stand 200 apart, so the parent's x gives the index: card 3 is the one
                // at 600. The comparison is exact, and a cell at any other x is not found.
                if (up == strip && card->parent()->position().x == 200.f * static_cast<float>(index)) {
                    return card->worldBox().center();
                }
            }
        }
        throw Driver::Error(fmt::format("no card {}", index));
    }
};

TEST_F(OldStrips, TheJewelStripLosesTheFirstPackOnceItIsBoughtAndTheChargeStripTheYearPack) {
    logIn();
    place<CCardLayer>({100, 320});
    EXPECT_EQ(CCardLayer::CELLNUM, 7);
    servers.login().deliver("com.quisel.game.qelt.29");
    servers.login().deliver("com.quisel.game.qelt.36");
    driver.step(1);
    driver.back();
    driver.step(1);
    auto* jewels = place<CCardLayer>({100, 320});
    // CELLNUM is read through the class and not through a strip, yet it falls from 7 to 6 once the
    // deliveries are in and a second strip has been made.
    EXPECT_EQ(CCardLayer::CELLNUM, 6);
    auto* charges = place<ChargePanel>({100, 10});
    EXPECT_EQ(charges->cellCount(*dynamic_cast<engine::TableView*>(charges->children().front().get())),
              CChargecard::kCount);
    saveScreen("old_strips");
    jewels->setVb(false);
    EXPECT_FALSE(jewels->isVisible());
}

TEST_F(OldStrips, TheGoldExchangeAsksOnlyWhenTheGoldIsEnoughAndADragChoosesNothing) {
    servers.player().gold = 699;
    logIn();
    auto* strip = place<ExchangePanel>({100, 200});
    saveScreen("old_gold_exchange");
    // With 699 gold card 2 is refused, while card 3 is accepted in the test below.
    driver.touch(cardAt(strip, 2));
    driver.step(0.2);
    EXPECT_TRUE(driver.hasText("金币不足，请充值！"));
    EXPECT_FALSE(driver.findKind<TwoBtnDialog>());
    driver.step(3);

    const auto from = cardAt(strip, 3);
    // The drag starts on a card that the gold does cover, so a missing dialog can only mean that
    // the drag was not taken for a tap.
    driver.drag(from, from + engine::Point{-150, 0});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<TwoBtnDialog>());
    EXPECT_EQ(strip->selected(), -1);
}

TEST_F(OldStrips, AGoldExchangeThatIsEnoughIsAskedAbout) {
    servers.player().gold = 699;
    logIn();
    auto* strip = place<ExchangePanel>({100, 200});
    driver.touch(cardAt(strip, 3));
    driver.step(0.5);
    ASSERT_TRUE(driver.findKind<TwoBtnDialog>());
    EXPECT_TRUE(driver.hasText("确定要兑换吗？"));
    EXPECT_EQ(strip->selected(), 3);
    driver.step(31);
    EXPECT_FALSE(driver.findKind<TwoBtnDialog>()) << "the question closes itself";
}

}  // namespace
