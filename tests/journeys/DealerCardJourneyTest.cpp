// The card of the live dealer who hosts the area's highest tables, against the stand-in servers.
#include <cstring>

#include "common/text/Money.h"
#include "journeys/TableJourney.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Dealer.h"
#include "proto/Role.h"
#include "proto/Social.h"
#include "state/config/tableConfig.h"
#include "table/dealer/CMainChargeInfoLayer.h"
#include "table/desk/DesktopLayer.h"

namespace {

class DealerCardJourney : public TableJourney {
protected:
    // Chips and table setup are put in place before sitDown(), which uses them. The wait at the
    // end matters to the callers: a tap made before her role has come asks for it instead of
    // opening the card.
    void sitAtHerTable() {
        servers.player().chips = 5'000'000;
        auto setup = threeHanded();
        setup.type = standin::RoomType::Area;
        setup.smallBlind = 200;
        setup.hands = 0;
        sitDown(setup);
        waitFor("her role", [] { return clientState().GetOtherRoleData(standin::dealer().charID) != nullptr; });
    }
    // Goes through a real touch at the middle of her figure, so DesktopLayer::current() must
    // exist. The half second afterwards gives the card time to open.
    void tapDealer() {
        driver.touch(DesktopLayer::current()->find("m_dealer")->worldBox().center());
        driver.step(0.5);
    }
    /// The requests for that list, each naming the player for a players' list and her for a dealers' list.
    std::size_t asked(Proto::DealerRankType type) {
        const bool ofPlayers =
            type == Proto::DealerRankType::PlayersToday || type == Proto::DealerRankType::PlayersThisMonth;
        const Proto::CharID named = ofPlayers ? servers.player().charID : standin::dealer().charID;
        return std::ranges::count_if(servers.login().requests().of(Proto::stDealerRankC::id), [&](const auto& bytes) {
            Proto::stDealerRankC request;
            // The record holds raw bytes, so they are copied into a message before its fields are
            // read. That takes for granted that each recorded message is at least as long as the
            // struct.
            std::memcpy(&request, bytes.data(), sizeof request);
            const Proto::CharID charID = request.charID;
            return request.type == type && charID == named;
        });
    }
};

TEST_F(DealerCardJourney, HerCardShowsHerFiguresAndBothRankingsAndTakesAGift) {
    sitAtHerTable();
    waitFor("her own picture at the table", [] {
        // The wait ends only when the name of the picture carries her own number, so the saved
        // screen does not catch her with another picture.
        return DesktopLayer::current()
            ->find("m_dealer")
            ->pictureName()
            .ends_with(fmt::format("hg{}.png", standin::dealer().charID));
    });
    saveScreen("dealer_table_journey");
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    const standin::Person& her = standin::dealer();
    EXPECT_EQ(driver.text("_userName"), her.name);
    EXPECT_EQ(driver.text("_userLevel"), "LV12");
    EXPECT_EQ(driver.text("lovelinum"), Utilities::GetMoneyString(her.charm, 4));
    EXPECT_EQ(driver.text("_chipNum"), Utilities::GetMoneyString(her.chips, 4));
    EXPECT_EQ(driver.text("_goldNum"), Utilities::GetMoneyString(her.gold, 4));
    EXPECT_EQ(driver.text("m_viplabel"), "4");
    EXPECT_EQ(driver.text("_currentNum"), "960/1820");
    // No profile has read her master score yet, so the platform's record knows none.
    EXPECT_EQ(driver.text("_labelLV"), "0");
    EXPECT_EQ(driver.get("dsfLvbg")->pictureName(), "Lv0_image.png");
    EXPECT_EQ(driver.get("_star1")->pictureName(), "star_an.png");
    EXPECT_EQ(driver.text("_rankValue"), "未进排名");
    EXPECT_EQ(driver.text("ID"), std::to_string(her.charID));
    EXPECT_EQ(driver.get("sex")->pictureName(), "dealer_girl.png") << "she is a woman of the platform";
    // Opening the card asks for the day's and the month's dealer lists together, before a tab is
    // pressed. Both must have come before the counts below mean anything.
    waitFor("both dealer rankings", [] {
        return clientState().getHgRankList(Proto::DealerRankType::DealersToday).size() == 1 &&
               clientState().getHgRankList(Proto::DealerRankType::DealersThisMonth).size() == 1;
    });
    driver.step(0.2);
    EXPECT_FALSE(driver.find("dayEmpty"));
    EXPECT_EQ(asked(Proto::DealerRankType::DealersToday), 1);
    EXPECT_EQ(asked(Proto::DealerRankType::DealersThisMonth), 1);
    saveScreen("dealer_card_journey");

    tapDealer();
    // Counts the cards in the whole tree, since finding one by kind would also succeed with two of
    // them open.
    EXPECT_EQ(std::ranges::count_if(
                  driver.tree(),
                  [](const auto& node) { return dynamic_cast<const CMainChargeInfoLayer*>(node.get()) != nullptr; }),
              1)
        << "a second tap opens no second card";

    // The first press opens the tab and asks for its list; the second finds it already open.
    // Waiting for the player's name before counting leaves time for a second request to show up.
    press("playerDay");
    press("playerDay");
    waitForText(servers.player().name);
    EXPECT_EQ(asked(Proto::DealerRankType::PlayersToday), 1) << "an open tab asks nothing";
    press("playerMonth");
    EXPECT_EQ(asked(Proto::DealerRankType::PlayersThisMonth), 1);
    waitFor("the players of the month",
            [] { return !clientState().getHgRankList(Proto::DealerRankType::PlayersThisMonth).empty(); });
    driver.step(0.2);
    saveScreen("dealer_card_players_journey");

    // Clears the record so that both the last gift and the count of gifts below speak of this one
    // tap.
    servers.login().requests().clear();
    const auto before = clientState().role().chips;
    driver.tapText("+99万小费");
    // The button's 99万 is 99 * 10,000 = 990,000 chips. The wait wants exactly that difference, so
    // nothing else may change the player's chips in the meantime.
    waitFor("the chips told", [&] { return clientState().role().chips == before - 990'000; });
    const auto gift = servers.login().requests().last<Proto::stDealerGiftC>();
    ASSERT_TRUE(gift);
    // The plus signs turn message fields into plain numbers before they go into the tuple.
    // Comparing tuples shows gift, receiver and account together when one of them is wrong.
    EXPECT_EQ(std::tuple(+gift->gift, +gift->dealerCharID, gift->dealerAccount.str()),
              std::tuple(10, +her.charID, her.account))
        << "the yuanbao's tip goes to her";
    EXPECT_EQ(servers.login().requests().of(Proto::stDealerGiftC::id).size(), 1);

    // A charm message without her number speaks of the player. The card is open when it arrives,
    // which is when it could overwrite her figure by mistake.
    Proto::stCharm ownCharm;
    ownCharm.charm = 99;
    servers.login().send(ownCharm);
    driver.step(0.2);
    EXPECT_EQ(driver.text("lovelinum"), Utilities::GetMoneyString(her.charm, 4))
        << "the player's own charm is not hers";
}

TEST_F(DealerCardJourney, MasterLevelsThatArriveAfterTheCardOpensStillAskForTheMasterScore) {
    // Has to fail before the login inside sitAtHerTable(), so that the client reaches the table
    // without master levels. The assertion below makes sure of that, as the test would prove
    // nothing with the levels already loaded.
    servers.web().fail("/res/masterLV.xml");
    sitAtHerTable();
    ASSERT_FALSE(tableConfig::getInstance()->tableMasterLevel_isLoaded());
    servers.web().answer("/res/masterLV.xml", R"(<Root><level><item lv="0" needexp="100" star="1"/></level></Root>)");
    // Counted just before the tap, so that only a request made after it can end the wait.
    const std::size_t before = servers.web().requests("/kw_master.php").size();
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    waitFor("the master score asked", [&] { return servers.web().requests("/kw_master.php").size() > before; });
    EXPECT_EQ(servers.web().requests("/kw_master.php").back().field("vornid"), clientState().getVornID());
}

TEST_F(DealerCardJourney, SheMovesToTheRoomsOfAnotherBlindAndHerCardOpensThere) {
    // Here the player logs in first and the dealer's rooms change afterwards, so the client learns
    // of the move from the list that tellDealers() sends and not from the login.
    logIn();
    auto setup = threeHanded();
    setup.hands = 0;
    servers.room().prepare(setup);
    servers.dealerRooms() = {setup.type, setup.smallBlind};
    servers.login().tellDealers();
    // Without a setup of its own, this sits down at the table prepared above, whose type and small
    // blind are the ones she was just given.
    sitDown();
    waitFor("her role", [] { return clientState().GetOtherRoleData(standin::dealer().charID) != nullptr; });
    tapDealer();
    EXPECT_TRUE(driver.findKind<CMainChargeInfoLayer>());
}

TEST_F(DealerCardJourney, SheWhoComesToTheTableWhileItShowsIsTappedThere) {
    // The table is built without her; the list that moves her to its rooms comes while the player sits. Her figure is
    // not dressed again, but a tap on it finds her, asks for her role the first time and opens her card once it came.
    logIn();
    auto setup = threeHanded();
    setup.hands = 0;
    servers.room().prepare(setup);
    sitDown();
    // A number of 0 means that no dealer was found for the room: she is not here yet when the
    // table is built.
    ASSERT_EQ(clientState().getHgByRoomID(clientState().roomInfo().roomID).charID, 0);
    servers.dealerRooms() = {setup.type, setup.smallBlind};
    servers.login().tellDealers();
    waitFor("her at this table", [] {
        const Proto::dealerInfo dealer = clientState().getHgByRoomID(clientState().roomInfo().roomID);
        // Being on the list is not enough: the platform's data for her account must have come too.
        // The number is tested first, so the account is looked up only for a dealer who was found.
        return dealer.charID != 0 && CVornGenerate::sharedVornGenerate()->GetVornUserData(dealer.account.view());
    });
    tapDealer();
    waitFor("her role", [] { return clientState().GetOtherRoleData(standin::dealer().charID) != nullptr; });
    tapDealer();
    EXPECT_TRUE(driver.findKind<CMainChargeInfoLayer>());
}

TEST_F(DealerCardJourney, AFriendRequestToHerIsAnsweredAndWaitsTwoMinutes) {
    // Answered before the login, so that the client starts with friend requests switched on.
    servers.web().answer("/res/app.xml", R"(<Root><Config>
        <server version="2.0.0" value="true" msg="127.0.0.1"/><addFriend version="2.0.0" value="true"/>
        </Config></Root>)");
    sitAtHerTable();
    tapDealer();
    ASSERT_TRUE(driver.findKind<CMainChargeInfoLayer>());
    press("_findfriend");
    waitForText("添加好友发送成功");
    EXPECT_EQ(servers.login().sent().of(Proto::stAddFriendResult::id).size(), 1) << "the login server answers";
    // Two minutes are 120 seconds, shown as 02:00. Waiting for the text may have used up the first
    // second, so 01:59 is right as well.
    EXPECT_TRUE(driver.hasText("02:00") || driver.hasText("01:59"));
    EXPECT_FALSE(isEnabled("_findfriend"));
    // Closing the card and tapping her again builds another one, so the time left cannot be kept
    // in the card itself. The button must be disabled there from the start.
    press("CloseBtn");
    tapDealer();
    EXPECT_TRUE(driver.find("countDown")) << "the countdown goes on in a new card";
    EXPECT_FALSE(isEnabled("_findfriend"));
}

}  // namespace
