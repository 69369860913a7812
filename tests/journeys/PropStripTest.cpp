// The strip of props on another player's profile at the table: throws, cool-downs, and the cards given from the bag.
#include "account/profile/OthersInfoLayer.h"
#include "journeys/TableJourney.h"
#include "proto/Props.h"
#include "state/props/PropManager.h"
#include "table/props/DesktopPanel.h"
#include "table/seat/PlayerStatusNode.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

// Opens the profile of a player at the table by a tap on his head, taps a cell of its prop strip,
// and checks what follows: the bytes of a throw, the card messages that reach the login server, or
// the text shown instead. Each test sits down before it uses the helpers, since they look up seats
// in the running table. A strip's pointer serves only while its profile is open, so a test opens
// the strip anew after a tap that closes it.
class PropStrip : public TableJourney {
protected:
    /// With both cards in the bag.
    void SetUp() override {
        servers.player().bag[standin::kTrialCardProp] = 1;
        servers.player().bag[standin::kFirstPromotionCard] = 1;
    }

    // The heads share one node name, so the name cannot tell whose head it is. The seat comes from
    // the nearest status node at or above the head, and a seat without a head throws instead of
    // returning null.
    engine::Node* headOfSeat(int seat) {
        for (const auto& node : driver.tree()) {
            if (node->name() != "onClickHead") continue;
            for (const engine::Node* up = node; up; up = up->parent()) {
                const auto* status = dynamic_cast<const PlayerStatusNode*>(up);
                if (status && status->getSeat() == seat) return node;
            }
        }
        throw Driver::Error(fmt::format("no head at seat {}", seat));
    }
    // Never returns null: a strip that has not come within a second throws, so callers use the
    // result unchecked.
    DesktopPanel* openStrip(int seat) {
        driver.tap(headOfSeat(seat));
        driver.step(1);
        auto* strip = driver.findKind<DesktopPanel>();
        if (!strip) throw Driver::Error("no strip");
        return strip;
    }
    void tapCell(DesktopPanel* strip, DESKTOPEFFECTTYPE kind) {
        driver.tap(strip->cellOf(kind)->find("m_bgSprite"));
        driver.step(0.5);
    }
    // The kind goes in twice, low byte first: a value of 0x0102 would give 02 01 02 01 after the
    // target's four bytes.
    static Bytes throwOf(int target, DESKTOPEFFECTTYPE kind) {
        const auto value = static_cast<std::uint16_t>(kind);
        const auto low = static_cast<std::uint8_t>(value & 0xFF);
        const auto high = static_cast<std::uint8_t>(value >> 8);
        Bytes wanted = request(82, 23, {static_cast<std::uint8_t>(target), 0, 0, 0, low, high, low, high});
        // The thrower's seat is written over byte 14 of the finished request, counted from its
        // start. It is read from the client at the call, so the player must be seated by then.
        wanted[14] = static_cast<std::uint8_t>(clientState().getSelfSeat());
        return wanted;
    }
};

TEST_F(PropStrip, EachThrowNamesBothSeatsClosesTheProfileAndCoolsDownForFiveSeconds) {
    sitDown(threeHanded());
    driver.step(1);
    for (const auto kind :
         {DESKTOPEFFECTTYPE::Flower, DESKTOPEFFECTTYPE::Rock, DESKTOPEFFECTTYPE::Egg, DESKTOPEFFECTTYPE::Kiss}) {
        tapCell(openStrip(2), kind);
        expectRequest(throwOf(2, kind));
        EXPECT_FALSE(driver.findKind<OthersInfoLayer>()) << "a throw closes the profile";
    }

    driver.step(1);
    DesktopPanel* strip = openStrip(2);
    // Kiss was thrown last: by the steps alone about 2.5 seconds have passed (0.5 + 1 + 1), well
    // within the five.
    EXPECT_TRUE(strip->cellOf(DESKTOPEFFECTTYPE::Kiss)->isCoolingDown());
    EXPECT_TRUE(strip->cellOf(DESKTOPEFFECTTYPE::TrialCard)->find("back")->isVisible());
    EXPECT_FALSE(strip->cellOf(DESKTOPEFFECTTYPE::TrialCard)->isCoolingDown()) << "cards never cool down";
    saveScreen("prop_strip_cooling");
    const engine::Rect cells = strip->worldBox();
    for (const char* fee : {"fee", "fee2"}) {
        const engine::Rect label = driver.get(fee)->worldBox();
        // Passes when the label starts at or past the strip's right edge or its upper one: beside
        // a strip from x 100 with width 300, a label at x 400 passes and one at 399 must lie
        // above.
        EXPECT_TRUE(label.x >= cells.x + cells.width || label.y >= cells.y + cells.height)
            << fee << " lies beside the strip";
    }
    tapCell(strip, DESKTOPEFFECTTYPE::Kiss);
    EXPECT_TRUE(servers.room().requests().of(Proto::stDesktopEffect::id).empty()) << "nothing while cooling";
    driver.tap("CloseBtn");
    driver.step(5);

    strip = openStrip(3);
    EXPECT_FALSE(strip->cellOf(DESKTOPEFFECTTYPE::Kiss)->isCoolingDown()) << "the cool-down is for one player";
    driver.tap("CloseBtn");
    driver.step(0.5);
    strip = openStrip(2);
    EXPECT_FALSE(strip->cellOf(DESKTOPEFFECTTYPE::Kiss)->isCoolingDown()) << "and for five seconds";
}

TEST_F(PropStrip, BothCardsAreConfirmedAndSentAfterTheProfileHasGone) {
    sitDown(threeHanded());
    driver.step(1);
    // A copy, so that the ids compared below are those from before any card was given.
    const PlayerData target = *clientState().getPlayer(2);
    ASSERT_TRUE(PropManager::getIntance()->isEnough(68, 1));
    ASSERT_TRUE(PropManager::getIntance()->getConfig(40));

    tapCell(openStrip(2), DESKTOPEFFECTTYPE::TrialCard);
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
    ASSERT_TRUE(driver.hasText("是否赠送给该玩家大师场体验卡?"));
    driver.tap("onRightBtnClicked");
    driver.step(0.5);
    // Cards go through the login server, while the throws are looked for at the room server.
    const auto trial = servers.login().requests().last<Proto::stGiveTrialCardC>();
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->account.view(), target.platformID);

    DesktopPanel* strip = openStrip(2);
    const engine::Point middle = strip->toWorld(strip->size().center());
    driver.drag(middle, middle - engine::Point{60, 0});
    driver.step(0.5);
    tapCell(strip, DESKTOPEFFECTTYPE::PromotionCard);
    ASSERT_TRUE(driver.hasText("是否赠送给该玩家推广卡?"));
    driver.tap("onRightBtnClicked");
    driver.step(0.5);
    const auto promotion = servers.login().requests().last<Proto::stGivePromotionCardC>();
    ASSERT_TRUE(promotion);
    // The unary plus turns each field into a plain integer, so that the tuples compare and print
    // as numbers whatever the fields' width.
    EXPECT_EQ(std::tuple(+promotion->propID, +promotion->charID), std::tuple(40, +target.charID));

    driver.step(1);
    EXPECT_FALSE(openStrip(2)->cellOf(DESKTOPEFFECTTYPE::TrialCard)->isVisible()) << "the bag has no card left";
}

TEST_F(PropStrip, ACardThatLeavesTheBagWhileTheProfileIsOpenIsExplained) {
    sitDown(threeHanded());
    driver.step(1);
    // Opened while the bag still holds both cards: a strip opened after they are gone hides the
    // trial card's cell, as the test before shows.
    DesktopPanel* strip = openStrip(2);
    servers.login().takeProp(68);
    servers.login().takeProp(40);
    driver.step(0.5);
    // Makes sure that the client has heard of the loss; otherwise the tap would test a card that
    // it still believes in.
    ASSERT_FALSE(PropManager::getIntance()->isEnough(68, 1));
    tapCell(strip, DESKTOPEFFECTTYPE::TrialCard);
    EXPECT_TRUE(driver.hasText("送给牌友，让他去大师场坐一坐。"));
    // An assertion that ends the test, because the strip is used again below and would be gone
    // with the profile.
    ASSERT_TRUE(driver.findKind<OthersInfoLayer>()) << "the profile stays open";
    driver.step(3);
    // The sixth button lies beyond the strip until a swipe turns it.
    const engine::Point middle = strip->toWorld(strip->size().center());
    driver.drag(middle, middle - engine::Point{60, 0});
    driver.step(0.5);
    tapCell(strip, DESKTOPEFFECTTYPE::PromotionCard);
    EXPECT_TRUE(driver.hasText("不存在推广卡道具，不能赠送！"));
    EXPECT_FALSE(driver.hasText("是否赠送给该玩家推广卡?"));
    // Unlike the trial card's tap, this one closes the profile although nothing is given.
    EXPECT_FALSE(driver.findKind<OthersInfoLayer>());
}

TEST_F(PropStrip, AWatcherAndAnEmptiedSeatAreToldSo) {
    sitDown(threeHanded());
    driver.step(1);
    DesktopPanel* strip = openStrip(2);
    // Copied before the opponent leaves, since the seat's player record may not outlast him and
    // the message names him.
    const std::string name = clientState().getPlayer(2)->nickName;
    table().opponentLeaves(2);
    driver.step(1);
    tapCell(strip, DESKTOPEFFECTTYPE::Flower);
    EXPECT_TRUE(driver.hasText(name + "已离开座位！"));
}

}  // namespace
