// The received gifts, from the main menu's gift operation, and giving one back.
#include "account/menu/MainMenuLayer.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "social/gifts/GiftDialog.h"
#include "state/DataManager.h"
#include "support/Journey.h"

namespace {

using Proto::stGiveGiftC;
using Proto::stGivenListAckC;

// Opens the gift dialog from the main menu and reads its rows, which are counted from 0.
class Gifts : public Journey {
protected:
    using Journey::Journey;

    // Waits for both the gifts and the friend list, since the rows need the first and the check
    // for friendship the second. It counts on exactly three gifts, so a test that changes their
    // number must log in by itself. The result is null if the dialog did not open.
    GiftDialog* open() {
        logIn();
        waitFor("the gifts and the friends", [] {
            return clientState().receivedGifts.size() == 3 &&
                   CVornGenerate::sharedVornGenerate()->isFriendListFinished();
        });
        driver.findKind<MainMenuLayer>()->onGift();
        driver.step(1);
        return driver.findKind<GiftDialog>();
    }

    // The name is empty until the giver's data has arrived, which is what the tests wait for. A
    // row that does not exist makes at() throw.
    std::string nameOf(int row) const {
        return std::string(driver.findKind<GiftDialog>()->rows().at(row)->find("m_showname")->shownText());
    }

    // The cast is not checked, so the row must exist and its m_givebtn must be a button.
    engine::Button& giveButton(int row) const {
        return *dynamic_cast<engine::Button*>(driver.findKind<GiftDialog>()->rows().at(row)->find("m_givebtn"));
    }
};

class NarrowGifts : public Gifts {
protected:
    NarrowGifts() : Gifts(960) {}
};

class WideGifts : public Gifts {
protected:
    WideGifts() : Gifts(1400) {}
};

TEST_F(NarrowGifts, TheBubbleStandsBesideTheMenu) {
    open();
    waitFor("the givers", [&] { return nameOf(2) != ""; });
    saveScreen("gifts_960");
}

TEST_F(WideGifts, TheBubbleStandsBesideTheMenu) {
    open();
    waitFor("the givers", [&] { return nameOf(2) != ""; });
    saveScreen("gifts_1400");
}

TEST_F(Gifts, TheRowsAreFilledAsTheGiversArriveAndTheListIsAcknowledged) {
    GiftDialog* gifts = open();
    ASSERT_TRUE(gifts);
    // The wait is for the last of the three rows; the names of the first two are then read without
    // a wait of their own.
    waitFor("the givers", [&] { return nameOf(2) != ""; });
    EXPECT_EQ(nameOf(0), "江南小雨");
    EXPECT_EQ(nameOf(1), "老船长");
    // The second gift has been returned already, so its button is off and its text says so.
    EXPECT_FALSE(giveButton(1).isEnabled());
    EXPECT_EQ(giveButton(1).shownText(), "已互赠");
    EXPECT_TRUE(giveButton(0).isEnabled());
    EXPECT_FALSE(gifts->rows().at(2)->find("m_line")->isVisible()) << "the last row has no line";
    EXPECT_TRUE(gifts->rows().at(1)->find("m_line")->isVisible());
    for (const auto& [row, frame] : {std::pair{0, "DZ_touxiangkuang_gril.png"},
                                     {1, "DZ_touxiangkuang_boy.png"},
                                     {2, "DZ_touxiangkuang_gril.png"}}) {
        EXPECT_EQ(gifts->rows().at(row)->find("headframe")->pictureName(), frame) << "the frame of the giver's sex";
    }
    saveScreen("gifts");
    ASSERT_EQ(servers.login().requests().count<stGivenListAckC>(), 1);
    // One acknowledgement covers the whole list and carries the number of gifts. The plus turns
    // the field into a plain value before it is compared.
    EXPECT_EQ(+servers.login().requests().last<stGivenListAckC>()->count, 3u);

    // The gift button closes what it opened.
    driver.findKind<MainMenuLayer>()->onGift();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<GiftDialog>());
}

TEST_F(Gifts, AGiftGoesOnlyToAFriendAndOnlyWhileGiftsAreLeft) {
    open();
    waitFor("the givers", [&] { return nameOf(2) != ""; });
    // The third giver is not a friend: the tap brings a message and nothing is sent.
    driver.tap(&giveButton(2));
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("只有好友才可以赠送！"));
    EXPECT_EQ(servers.login().requests().count<stGiveGiftC>(), 0);

    driver.tap(&giveButton(0));
    driver.step(0.5);
    ASSERT_EQ(servers.login().requests().count<stGiveGiftC>(), 1);
    EXPECT_EQ(servers.login().requests().last<stGiveGiftC>()->receiver.view(), "vorn1001");

    // The count is set in the client's state alone, so the refusal must come from the client. The
    // 1 expected below is the gift sent before.
    clientState().giftsLeft = 0;
    driver.tap(&giveButton(0));
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText("今日赠送次数已用完"));
    EXPECT_EQ(servers.login().requests().count<stGiveGiftC>(), 1);
}

TEST_F(Gifts, WithoutGiftsTheDialogSaysSoAndAcknowledgesNothing) {
    // The gifts are taken away before the login, and open() is not used because its wait for three
    // gifts would not end.
    servers.login().gifts.clear();
    logIn();
    driver.step(1);
    driver.findKind<MainMenuLayer>()->onGift();
    driver.step(1);
    EXPECT_TRUE(driver.hasText("好可怜,一件礼物都没有！"));
    saveScreen("gifts_empty");
    EXPECT_EQ(servers.login().requests().count<stGivenListAckC>(), 0);
}

}  // namespace
