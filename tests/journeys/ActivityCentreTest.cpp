// The activity centre and the screens around it that no button reaches: its pages and rows, the share picture, the
// card party's winners, the sign-in reward card and the popup of a jackpot won; and the card party that the room
// moves as hands are won.
#include <fmt/format.h>

#include "activity/centre/GameActivityCentre.h"
#include "activity/claim/GameActivityConfirm.h"
#include "activity/claim/GameActivityInfo.h"
#include "activity/jackpot/LuckyPoolReward.h"
#include "activity/rows/GameActivityContentCard.h"
#include "activity/rows/GameActivityContentNew.h"
#include "activity/signin/CUsefulRewardcard.h"
#include "activity/tasks/CTaskLayer.h"
#include "activity/winners/GameActivityRewardList.h"
#include "app/ScreenTable.h"
#include "common/Routes.h"
#include "common/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Rewards.h"
#include "proto/TableExtras.h"
#include "session/Claims.h"
#include "standin/world/Person.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/base/QxLayoutReader.h"

using testing::ElementsAre;

namespace {

// Wraps the given groups in the prolog and root element; an empty string gives a well-formed file
// without activities.
std::string activityFile(std::string_view activities) {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><Root>{}</Root>)", activities);
}

// Reward 1 brings its own styled text in a t element and reward 2 has none, so both forms of a
// reward pass through the parser.
constexpr std::string_view kCardParty = R"(<Activity name="牌型派对" type="0" tips="">
    <Reward id="1" totalnum="100" poketype="6" pokenum="3" items="1-20000" award_pic="prize_chips.png" text="同花"><t size="22" color="255,244,214" text="以同花赢得3局。"/></Reward>
    <Reward id="2" totalnum="20" poketype="7" pokenum="2" items="1-100000" award_pic="prize_cup.png" text="葫芦"/>
  </Activity>)";

// The rewards of room type 3 stand out of order, 10, 100, 50, so code that relied on the order in
// the file would choose wrongly. Ids repeat between room types, so an id names a reward only
// together with its type. The row of type 7 is expected not to show.
constexpr std::string_view kHandsPlayed = R"(
      <Activity name="对局有礼" type="1" tips="">
        <Reward id="1" roomtype="3" playnum="10" items="1-100" award_pic="prize_gift.png" text="10局"/>
        <Reward id="3" roomtype="3" playnum="100" items="1-300" award_pic="prize_gift.png" text="100局"/>
        <Reward id="2" roomtype="3" playnum="50" items="1-200" award_pic="prize_gift.png" text="50局"/>
        <Reward id="1" roomtype="4" playnum="20" items="1-100" award_pic="prize_gift.png" text="20局"/>
        <Reward id="1" roomtype="7" playnum="5" items="1-100" award_pic="prize_gift.png" text="别的场"/>
      </Activity>)";

class ActivityCentre : public Journey {
protected:
    // Logs in itself. A value is returned, so ASSERT macros, which return nothing, cannot be used
    // here; the result is null if the centre did not open, and the tests assert on it.
    GameActivityCentre* openCentre() {
        logIn();
        EXPECT_TRUE(ScreenTable::shared().open("GameActivity"));
        driver.step(1);
        return driver.findKind<GameActivityCentre>();
    }

    // Tabs are numbered from 1. Numbers without a node are skipped, so a centre without activities
    // gives an empty list.
    std::vector<std::string> tabs() const {
        std::vector<std::string> names;
        for (int i = 1; i <= GameActivityCentre::kMostTabs; ++i) {
            if (const auto* tab = driver.find(fmt::format("activityBtn{}", i))) names.emplace_back(tab->shownText());
        }
        return names;
    }

    // Gives the ids in the order of the node tree, which the test of the login tab compares. Rows
    // that exist but do not show are left out.
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<GameActivityContentCard*>(node.get()); row && row->isShowing()) {
                ids.push_back(row->getProperty()->id);
            }
        }
        return ids;
    }
};

TEST_F(ActivityCentre, TheCardPartyPagesTurnByArrowAndSwipeWithTheirDotsAndSharePicture) {
    GameActivityCentre* centre = openCentre();
    ASSERT_TRUE(centre);
    EXPECT_FALSE(driver.findKind<Waitting>());
    EXPECT_THAT(tabs(), ElementsAre("牌型派对", "天天有礼"));
    // The button of the open tab is disabled.
    EXPECT_FALSE(driver.get<engine::Button>("activityBtn1")->isEnabled());
    ASSERT_EQ(centre->pages().size(), 5u);
    EXPECT_EQ(centre->page(), 0);
    // Two of four tabs: the bar moves in by one tab's step.
    const float step = driver.get("activityBtn1")->width() + 12;
    // 114 is where the bar stands with all four tabs, as a later test checks. Two places are free
    // here, and half of them, one step, is the shift.
    EXPECT_FLOAT_EQ(driver.get("buttonContainer")->position().x, step + 114);
    EXPECT_FALSE(driver.find("leftScrollBtn"));
    EXPECT_TRUE(driver.find("rightScrollButton"));
    // The overlay follows the current page even while it is hidden, so it is right at the moment
    // it is made visible.
    EXPECT_EQ(centre->shareOverlay()->page()->itemId(), 1);
    EXPECT_FALSE(centre->shareOverlay()->isVisible());
    saveScreen("activity_centre_pages");

    driver.tap("rightScrollButton");
    driver.tap("rightScrollButton");  // Ignored while the strip moves.
    driver.step(0.5);
    // Page 1, not 2, shows that the second tap was dropped and not queued.
    EXPECT_EQ(centre->page(), 1);
    EXPECT_EQ(centre->shareOverlay()->page()->itemId(), 2);
    EXPECT_TRUE(driver.find("leftScrollBtn"));
    const engine::Point centreOfWindow = engine::windowSize().center();
    driver.drag(centreOfWindow, centreOfWindow - engine::Point{40, 0});  // Too short for a swipe.
    driver.step(0.5);
    EXPECT_EQ(centre->page(), 1);
    // Dragging left goes on to the next page and dragging right goes back. The distance that
    // counts lies between 40 and 120.
    driver.drag(centreOfWindow, centreOfWindow - engine::Point{120, 0});
    driver.step(0.5);
    EXPECT_EQ(centre->page(), 2);
    driver.drag(centreOfWindow, centreOfWindow + engine::Point{120, 0});
    driver.step(0.5);
    EXPECT_EQ(centre->page(), 1);
    // Pages count from 0 and items from 1, so page 1 holds item 2.
    EXPECT_EQ(centre->getCurrentActivityProperty()->id, 2);

    // The overlay shows only for the moment of the share's screenshot.
    centre->shareOverlay()->setVisible(true);
    driver.step(0.2);
    // The player's own head, and his name cut to its width.
    EXPECT_THAT(std::string(driver.get("m_icon")->pictureName()), testing::HasSubstr("head101"));
    EXPECT_EQ(driver.text("m_name"), "新手玩家");
    CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->nickname = "一位名字长得放不下的玩家";
    // The label does not follow the user data by itself, so it is told to read the name again. Of
    // twelve characters it keeps four and adds the dots.
    centre->shareOverlay()->strip()->updateUserName();
    EXPECT_EQ(driver.text("m_name"), "一位名字...");
    saveScreen("activity_share");
}

TEST_F(ActivityCentre, ThePagesFollowTheirItemsAsTheRoomAppendsAndTheLoginTabOrdersItsRows) {
    // Changed before the client connects, so whatever it asks for later is answered with this
    // record.
    servers.login().loginDays().claimed[1] = 0;
    sitDown();
    ASSERT_TRUE(ScreenTable::shared().open("GameActivity"));
    driver.step(1);
    GameActivityCentre* centre = driver.findKind<GameActivityCentre>();
    ASSERT_TRUE(centre);
    // Many items the file does not know move the stored list elsewhere; the pages look their items up again.
    Proto::stCardPartyStatus status;
    std::vector<Proto::tCardPartyItem> unknown;
    for (std::uint16_t id = 10; id < 60; ++id) unknown.push_back({.itemID = id, .progress = 1, .awardsLeft = 1});
    // Sent ahead of the update for item 1, so that update reaches a list that has already grown. A
    // page that had kept a pointer to its item would now read memory given up by the vector.
    servers.room().send(Proto::pack(status, unknown));
    servers.room().send(Proto::pack(
        status, std::vector<Proto::tCardPartyItem>{{.itemID = 1, .progress = 3, .status = 1, .awardsLeft = 42}}));
    driver.step(1);
    GameActivityContent* first = centre->pages().front();
    // 42 comes from the room's message and 100 from the item's total, so the page joins both
    // sources.
    EXPECT_EQ(first->find("leftTime")->shownText(), "42/100");
    EXPECT_TRUE(dynamic_cast<engine::Button*>(first->find("getBtn"))->isEnabled());
    driver.tap(first->find("getBtn"));
    driver.step(0.5);
    // The state of the prize came from the room, but the claim goes to the login server.
    EXPECT_EQ(int{servers.login().requests().last<Proto::stActivityClaimC>()->itemID}, 1);
    // A prize reached when none are left offers no claim.
    servers.room().send(Proto::pack(
        status, std::vector<Proto::tCardPartyItem>{{.itemID = 2, .progress = 2, .status = 1, .awardsLeft = 0}}));
    driver.step(1);
    GameActivityContent* second = centre->pages()[1];
    // Status 1 alone is not enough: with awardsLeft at 0 the claim button gives way to a disabled
    // one.
    EXPECT_FALSE(second->find("getBtn")->isVisible());
    EXPECT_TRUE(second->find("cannotgetBtn")->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::Button*>(second->find("cannotgetBtn"))->isEnabled());

    driver.tap("activityBtn2");
    driver.step(1);
    // This tab is built from rows in a container, not from pages, so the page list is empty and
    // there is nothing to share.
    EXPECT_TRUE(centre->pages().empty());
    EXPECT_TRUE(driver.find("container"));
    EXPECT_FALSE(driver.find("shareButton"));
    // The order is not that of the ids. Row 2 comes first, after the entry at index 1 of claimed
    // was set to 0 above.
    EXPECT_THAT(rowIds(), ElementsAre(2, 3, 1));
    EXPECT_GE(servers.login().requests().count<Proto::stGetLogonsInfoC>(), 1);
    saveScreen("activity_centre_login");
}

TEST_F(ActivityCentre, AClaimTappedAgainWaitsForItsAnswerOrItsTimeOut) {
    // This makes the prize claimable at the server, so that the later claim succeeds. The message
    // sent below tells the client, whose button would otherwise stay closed.
    servers.cardParty().find(1)->status = 1;
    sitDown();
    ASSERT_TRUE(ScreenTable::shared().open("GameActivity"));
    driver.step(1);
    GameActivityCentre* centre = driver.findKind<GameActivityCentre>();
    ASSERT_TRUE(centre);
    servers.room().send(
        Proto::pack(Proto::stCardPartyStatus(),
                    std::vector<Proto::tCardPartyItem>{{.itemID = 1, .progress = 3, .status = 1, .awardsLeft = 42}}));
    driver.step(1);
    engine::Node* claim = centre->pages().front()->find("getBtn");
    const auto sent = [&] { return servers.login().requests().count<Proto::stActivityClaimC>(); };

    // The request is still recorded, so sent() counts it, but no answer comes back.
    servers.login().ignore(Proto::stActivityClaimC::id);
    driver.tap(claim);
    driver.step(0.2);
    driver.tap(claim);
    driver.step(0.2);
    EXPECT_EQ(sent(), 1);
    // With the 0.2 seconds stepped since the last tap, this goes past the time for which an
    // unanswered claim holds back the next one.
    driver.step(claims::kPatienceSeconds);
    servers.login().ignore(Proto::stActivityClaimC::id, false);
    driver.tap(claim);
    // No step lies between these two taps, so the second comes before any answer could and must
    // send nothing.
    driver.tap(claim);
    waitForText("已成功领取奖励");
    EXPECT_EQ(sent(), 2) << "an answer that never came frees the claim, and one claim is sent for two taps";
}

TEST_F(ActivityCentre, AClaimThatALinkCutLeftUnansweredMayBeSentAgainOnceTheLinkIsBack) {
    servers.cardParty().find(1)->status = 1;
    sitDown();
    // An ASSERT that fails in here leaves only the lambda; the test itself goes on to the count
    // that follows.
    const auto tapClaim = [&] {
        ASSERT_TRUE(ScreenTable::shared().open("GameActivity"));
        driver.step(1);
        GameActivityCentre* centre = driver.findKind<GameActivityCentre>();
        ASSERT_TRUE(centre);
        // Sent on each call, since the button has to be open on the page as it is now, also after
        // the client has come back.
        servers.room().send(Proto::pack(
            Proto::stCardPartyStatus(),
            std::vector<Proto::tCardPartyItem>{{.itemID = 1, .progress = 3, .status = 1, .awardsLeft = 42}}));
        driver.step(1);
        driver.tap(centre->pages().front()->find("getBtn"));
        driver.step(0.2);
    };
    const auto sent = [&] { return servers.login().requests().count<Proto::stActivityClaimC>(); };
    // Silenced only after sitDown, which needs its answers. The claim is recorded but left
    // unanswered.
    servers.login().silence();
    tapClaim();
    ASSERT_EQ(sent(), 1);

    const double cutAt = engine::Clock::steadySeconds();
    // Has to come before the cut, as the client needs answers again to log in and take its seat.
    servers.login().silence(false);
    servers.login().cut();
    // Waiting for the loss first matters: the seat from before the cut would satisfy the second
    // wait at once.
    waitFor("the loss", [] { return clientState().getSelfSeat() == 0; });
    waitFor("the seat", [] { return currentScene() == SceneType::Table && clientState().getSelfSeat() != 0; });
    tapClaim();
    // Less than the patience has passed since the cut, so the second claim was let through because
    // the link was lost, not because the first one timed out.
    ASSERT_LT(engine::Clock::steadySeconds() - cutAt, claims::kPatienceSeconds);
    EXPECT_EQ(sent(), 2);
}

TEST_F(ActivityCentre, AFileWithoutActivitiesLeavesItEmptyAndOfMoreThanFourTheFirstFourHaveTabs) {
    // Set before openCentre logs in, so the client gets this file from the start.
    servers.web().answer("/res/activityClient.xml", activityFile(""));
    ASSERT_TRUE(openCentre());
    EXPECT_FALSE(driver.findKind<Waitting>());
    EXPECT_TRUE(driver.find("empty"));
    EXPECT_TRUE(tabs().empty());
    saveScreen("activity_centre_empty");
    driver.back();
    driver.step(1);

    std::string many = fmt::format("{}", kCardParty);
    // Adds groups 2 to 6, so the file has six and the last two get no tab.
    for (int i = 2; i <= 6; ++i) many.append(fmt::format(R"(<Activity name="活动{}" type="2" tips=""/>)", i));
    servers.web().answer("/res/activityClient.xml", activityFile(many));
    // The list is shared and already filled in this session. It is cleared first, so that only the
    // groups of the new text are in it.
    GameActivity::ACTIVITYINFOVEC.clear();
    GameActivity::parseConfig(activityFile(many));
    ASSERT_TRUE(ScreenTable::shared().open("GameActivity"));
    driver.step(1);
    EXPECT_THAT(tabs(), ElementsAre("牌型派对", "活动2", "活动3", "活动4"));
    EXPECT_FLOAT_EQ(driver.get("buttonContainer")->position().x, 114);
}

TEST_F(ActivityCentre, AHandsPlayedGroupShowsThePrizeToReachNext) {
    servers.web().answer("/res/activityClient.xml", activityFile(fmt::format("{}{}", kCardParty, kHandsPlayed)));
    // Hands played, which of the three prizes of room type 3 are claimed, and the playnum of the
    // row that should show.
    struct Case {
        std::uint16_t hands;
        std::array<std::uint8_t, 3> claimed;
        int shown;
    };
    // A reference to the server's own record, so each case changes what the next visit is told.
    auto& record = servers.login().handsPlayed().types3And4;
    logIn();
    // After 60 hands with the first claimed, 50 is reached and still open. With 120 hands and all
    // claimed, the last prize stays. After 3 hands the first is still to come. After 60 with two
    // claimed, 100 is next.
    for (const Case& entry :
         {Case{60, {1, 0, 0}, 50}, Case{120, {1, 1, 1}, 100}, Case{3, {0, 0, 0}, 10}, Case{60, {1, 1, 0}, 100}}) {
        record.rounds[0] = entry.hands;
        // The claims go by the ids 1, 2, 3, that is 10, 50 and 100 hands, not by the order in the
        // file. In file order, the last case would show 50.
        for (std::size_t i = 0; i < entry.claimed.size(); ++i) record.claimed[0][i] = entry.claimed[i];
        // Each visit asks for the hands played.
        ASSERT_TRUE(ScreenTable::shared().open("GameActivity"));
        driver.step(1);
        driver.tap("activityBtn2");
        driver.step(1);
        std::vector<int> playnums;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<GameActivityContentCard*>(node.get()); row && row->isShowing()) {
                playnums.push_back(row->getProperty()->playnum);
            }
        }
        // One row for each room type: the chosen prize of type 3, and the 20 of type 4, which has
        // only that one. The 5 of type 7 must be missing.
        EXPECT_THAT(playnums, testing::UnorderedElementsAre(entry.shown, 20)) << entry.hands;
        if (entry.shown == 50) saveScreen("activity_centre_hands_played");
        driver.back();
        driver.step(1);
    }
}

class WinnersList : public Journey {
protected:
    // Tells the client who won an item, taking the first accounts of the regulars, so count must
    // not exceed their number. The step lets the message arrive before the caller looks.
    void tellWinners(std::uint8_t item, int count) {
        Proto::stActivityWinners winners;
        winners.itemID = item;
        winners.awardsLeft = Proto::kAwardsUnchanged;
        std::vector<Proto::Account> accounts;
        for (int i = 0; i < count; ++i) {
            accounts.emplace_back();
            accounts.back() = standin::regulars()[static_cast<std::size_t>(i)].account;
        }
        servers.login().send(Proto::pack(winners, accounts));
        driver.step(1);
    }

    // The titles share one table with the winners, so an open section pushes the titles after it
    // down by the number of its winners. The rows returned here show which section is open and how
    // long it is.
    std::vector<int> titleRows(const GameActivityRewardList& list) const {
        std::vector<int> rows;
        for (int section = 0; section < GameActivityRewardList::kSections; ++section) {
            rows.push_back(list.titleRow(section));
        }
        return rows;
    }
};

TEST_F(WinnersList, ASectionOpensOnItsWinnersAsTheStoreHoldsThemNow) {
    logIn();
    // The task centre is opened first because the list attaches itself to it, as the check on its
    // parent shows.
    driver.tap("onTask");
    driver.step(1);
    ASSERT_TRUE(ScreenTable::shared().open("GameActivityRewardList"));
    driver.step(1);
    auto* list = driver.findKind<GameActivityRewardList>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(dynamic_cast<CTaskLayer*>(list->parent()));
    // With all sections shut there are only the five titles.
    EXPECT_EQ(list->table()->cellCount(), 5);
    EXPECT_THAT(titleRows(*list), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(list->table()->cellInView(0)->find("rewardText")->shownText(), "皇家同花顺 ");

    // A section without winners stays shut.
    driver.tap(list->table()->cellInView(2)->find("rewardText")->parent());
    driver.step(0.5);
    EXPECT_EQ(list->table()->cellCount(), 5);

    // Winners that come while the list is open, after the room has made the store grow, show when a section opens.
    Proto::stCardPartyStatus status;
    std::vector<Proto::tCardPartyItem> unknown;
    for (std::uint16_t id = 10; id < 60; ++id) unknown.push_back({.itemID = id, .progress = 1, .awardsLeft = 1});
    servers.room().send(Proto::pack(status, unknown));
    tellWinners(3, 4);
    // Sections count from 0, so item 3 is section 2. It must read the winners now and not as they
    // were when the list was opened.
    list->setSelect(2, true);
    driver.step(0.5);
    // Five titles and four winners. The winners take rows 3 to 6, so the titles after them move
    // from 3 and 4 to 7 and 8.
    EXPECT_EQ(list->table()->cellCount(), 9);
    EXPECT_THAT(titleRows(*list), ElementsAre(0, 1, 2, 7, 8));
    const engine::Node* fourth = list->table()->cellInView(6);
    ASSERT_TRUE(fourth);
    // The fourth place is written as a number, while the first has a picture.
    EXPECT_EQ(fourth->find("rankTTF")->shownText(), "4");
    EXPECT_FALSE(fourth->find("rankSprite")->isVisible());
    const engine::Node* first = list->table()->cellInView(3);
    EXPECT_EQ(first->find("rankSprite")->pictureName(), "general4_num1.png");
    driver.step(2);
    saveScreen("card_party_winners");

    // Rows that the store no longer fills show nothing; reused for winners again, they show them whole.
    tellWinners(3, 2);
    // The section is still open with four rows while the store now holds two winners. The cells
    // without a winner hide their parts.
    list->table()->reload();
    driver.step(0.5);
    list->setSelect(2, false);
    tellWinners(3, 4);
    // The table may hand out the same cells again, so filling a row must also show what an empty
    // row had hidden.
    list->setSelect(2, true);
    driver.step(0.5);
    for (int row = 3; row <= 6; ++row) {
        const engine::Node* winner = list->table()->cellInView(row);
        ASSERT_TRUE(winner) << row;
        EXPECT_TRUE(winner->find("m_icon")->isShowing()) << row;
        EXPECT_TRUE(winner->find("rewardText")->isShowing()) << row;
    }

    // The close button of the task centre waits for the list to go.
    driver.tap("CloseBtn");
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CTaskLayer>());
    driver.tap("onClose");
    driver.step(0.5);
    EXPECT_FALSE(driver.findKind<GameActivityRewardList>());
    // The static pointer has to be cleared when the list goes, or it would point at a node that no
    // longer exists.
    EXPECT_FALSE(GameActivityRewardList::sInstance);
}

using UnreachedScreens = Journey;

TEST_F(UnreachedScreens, TheSignInCardPlacesEachWeekdayPictureAndTheJackpotPopupFadesAway) {
    logIn();
    // Called before the layout is read, since the cast below needs the card node to be built as a
    // CUsefulRewardcard.
    UsefulRewardCardLoader::loader();
    const auto root = QxLayoutReader::readLayoutFile("usefulrewardcard");
    auto* card = dynamic_cast<CUsefulRewardcard*>(root->find("card"));
    ASSERT_TRUE(card);
    root->setPosition({300, 150});
    const auto dim = engine::make<engine::ColorLayer>(engine::Color{0, 0, 0, 200});
    // Keeps the layer's opacity of 200 from passing to its children, so the card is drawn in full.
    dim->setCascadeOpacity(false);
    engine::runningScene()->addChild(dim, 100);
    dim->addChild(root);
    driver.step(0.1);
    // These two texts come from the layout itself; setRewardData has not been called yet.
    EXPECT_EQ(card->find("_tittle")->shownText(), "congratulation");
    EXPECT_EQ(card->find("_chipNum")->shownText(), "55");
    struct Case {
        int pic;
        std::string_view frame;
        bool large;
    };
    // 1 and 7 are the ends of the small pictures. 11 and 17 are Monday and Sunday of the large
    // ones, the day being the number less 10. Both 8 and 10 show Monday's second picture, but only
    // 10 takes the large layout. The same card is used throughout, so each call must set size and
    // position anew.
    for (const Case& entry : {Case{1, "Mon1.png", false}, Case{7, "Sun1.png", false}, Case{8, "Mon2.png", false},
                              Case{10, "Mon2.png", true}, Case{11, "Mon2.png", true}, Case{17, "Sun2.png", true}}) {
        card->setRewardData("签到奖励", entry.pic, 2000);
        const engine::Node* bg = card->find("_bg");
        EXPECT_EQ(bg->pictureName(), entry.frame) << entry.pic;
        EXPECT_FLOAT_EQ(bg->scaleX(), entry.large ? 0.7F : 1) << entry.pic;
        EXPECT_FLOAT_EQ(card->find("_tittle")->position().y, entry.large ? 237 : 290) << entry.pic;
    }
    // From the large layout of 17 back to a small one.
    card->setRewardData("签到奖励", 4, 2000);
    EXPECT_EQ(card->find("_chipNum")->shownText(), "2000");
    driver.step(0.1);
    saveScreen("sign_in_reward_card");
    // The card hangs on the dim layer and goes with it, which leaves the screen free for the
    // popup.
    dim->removeFromParent();

    ASSERT_TRUE(ScreenTable::shared().open("LuckyPoolReward"));
    driver.step(1);
    ASSERT_TRUE(driver.findKind<LuckyPoolReward>());
    EXPECT_FALSE(driver.text("chip").empty());
    saveScreen("jackpot_won");
    // Nothing is touched: the popup has to go by itself within about three seconds of opening.
    driver.step(2.1);
    EXPECT_FALSE(driver.findKind<LuckyPoolReward>());
}

TEST_F(Journey, AFlushWonAtTheShowdownMovesTheCardPartyRowAtTheTable) {
    servers.player().chips = 50'000;
    // The three hearts on the board and the two in hand make the flush. The opponent holds only a
    // pair of kings, so the player wins.
    sitDown({.button = 2,
             .playerCards = "Ah Kh",
             .board = "2h 7h 9h Js 3c",
             .opponents = {{.seat = 2, .cards = "Ks Kd", .script = "all-in"}},
             .hands = 1});
    // A reference to the stored list, so the waits and checks below see each update without asking
    // for it again.
    const auto& items = DataManager::sharedDataManager()->getGameCardPartyActivity();
    // Entering the table told the prizes as they stand.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].leftaward, 97u);
    EXPECT_EQ(items[0].progress, 0);
    waitForOwnTurn();
    driver.step(2);
    driver.tap("onRaise");
    waitForSettlement();
    // The count comes in a message from the room that may arrive after the settlement, so it is
    // waited for.
    waitFor("the flush to count", [&] { return items[0].progress == 1; });

    driver.tap("onGameActivity");
    driver.step(1);
    driver.tap("pockerBtn");
    driver.step(1);
    for (const auto& node : driver.tree()) {
        if (auto* row = dynamic_cast<GameActivityContentNew*>(node.get()); row && row->itemId() == 1) {
            // "1/3": three digit pictures, the first a 1.
            EXPECT_EQ(row->find("cardsNode")->children().front()->pictureName(), "ActivityNum1.png");
        }
    }
}

class ContactFormAtWidth : public Journey, public testing::WithParamInterface<int> {
public:
    // Journey is built before the parameter interface here. That does no harm, as GetParam() is
    // static and needs no finished base.
    ContactFormAtWidth() : Journey(static_cast<float>(GetParam())) {}
};

TEST_P(ContactFormAtWidth, BothKindsFitTheWindow) {
    logIn();
    for (const int kind : {1, 2}) {
        routes().activity.showPropContactForm(routes().account.mainMenu(), kind, false);
        driver.step(1);
        auto* form = driver.findKind<GameActivityInfo>();
        ASSERT_TRUE(form);
        // A long name and address, so that the check on the box is made with texts that could
        // stretch the form.
        form->setText({.phone = "13800000000",
                       .name = "欧阳一位名字很长的玩家",
                       .address = "浙江省杭州市西湖区文三路一百二十三号某某大厦二十八楼二八零八室"});
        const engine::Rect box = driver.get("background")->worldBox();
        // Only the width is checked, as that is what the parameter changes.
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.right(), engine::windowSize().width);
        saveScreen(fmt::format("contact_form_{}_{}", kind, GetParam()));
        // Closes the form before the next kind opens, so findKind cannot return the earlier one.
        driver.back();
        driver.step(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ContactFormAtWidth, testing::Values(960, 1136, 1400));

}  // namespace

namespace {

/// Plays one hand that the player wins at the showdown with these cards, then opens the poker tab of the task centre.
class CardPartyAtTable : public Journey {
protected:
    // The cards have to beat the opponent's twos. Both boards used below also hold the 2c, which
    // gives him three of a kind, still less than a straight flush. The opponent goes all in by
    // script and the raise meets him, so the hand reaches the showdown.
    void winWith(std::string_view cards, std::string_view board) {
        servers.player().chips = 50'000;
        sitDown({.button = 2,
                 .playerCards = std::string(cards),
                 .board = std::string(board),
                 .opponents = {{.seat = 2, .cards = "2s 2d", .script = "all-in"}},
                 .hands = 1});
        waitForOwnTurn();
        driver.step(2);
        driver.tap("onRaise");
        waitForSettlement();
    }

    /// Types into the field that `handler` opens, through the shared text input.
    void enter(std::string_view handler, std::string_view text) {
        driver.tap(handler);
        // The field has to be open before the text comes, as the typing itself names no field.
        driver.step(0.2);
        driver.type(text);
        driver.step(0.2);
    }

    // Waits until the client itself holds the prize as claimable, so the row is opened with its
    // claim button ready. Returns null if no row has this id, which the tests assert against.
    GameActivityContentNew* openPokerRow(int id) {
        const auto& items = DataManager::sharedDataManager()->getGameCardPartyActivity();
        waitFor("the prize to be claimable", [&] {
            return std::ranges::any_of(
                items, [&](const auto& item) { return item.id == id && item.status == ActivityStatus::Claimable; });
        });
        driver.tap("onGameActivity");
        driver.step(1);
        driver.tap("pockerBtn");
        driver.step(1);
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<GameActivityContentNew*>(node.get()); row && row->itemId() == id) return row;
        }
        return nullptr;
    }
};

TEST_F(CardPartyAtTable, ARoyalFlushWonIsClaimedAtOnceAndPaysItsChips) {
    winWith("Ah Kh", "Qh Jh Th 2c 3d");
    GameActivityContentNew* row = openPokerRow(5);
    ASSERT_TRUE(row);
    // Read once the hand is settled, so the winnings of the pot are not taken for the prize.
    const auto chips = clientState().role().chips;
    driver.tap(row->find("getBtn"));
    waitForText("已成功领取奖励");
    ASSERT_EQ(servers.login().requests().count<Proto::stActivityClaimC>(), 1);
    // An empty name shows that the claim went out directly, without the contact form that the next
    // test fills in.
    EXPECT_EQ(servers.login().requests().last<Proto::stActivityClaimC>()->name.str(), "");
    // The chips may arrive after the message of success, so they are waited for.
    waitFor("the chips", [&] { return clientState().role().chips == chips + 10'000'000; });
    EXPECT_TRUE(row->find("cannotgetBtn")->isVisible());
    // The prize existed once, and this claim took it.
    EXPECT_EQ(row->find("leftTime")->shownText(), "0/1");
}

TEST_F(CardPartyAtTable, AStraightFlushIsClaimedThroughTheContactFormAfterAReInput) {
    winWith("9h 8h", "7h 6h 5h 2c 3d");
    GameActivityContentNew* row = openPokerRow(4);
    ASSERT_TRUE(row);
    driver.tap(row->find("getBtn"));
    driver.step(1);
    ASSERT_TRUE(driver.findKind<GameActivityInfo>());
    enter("onName", "张三");
    // Ten digits, one too few, so the form refuses the number and does not open the confirmation.
    enter("onPhone", "1380000000");
    enter("onAddr", "杭州市西湖区");
    driver.tap("onSumbit");
    driver.step(0.2);
    EXPECT_TRUE(driver.hasText("请填写正确的手机号码"));
    EXPECT_FALSE(driver.findKind<GameActivityConfirm>());
    enter("onPhone", "13800000000");
    driver.tap("onSumbit");
    driver.step(1);
    ASSERT_TRUE(driver.findKind<GameActivityConfirm>());
    EXPECT_EQ(driver.text("phoneText"), "手机：13800000000");
    saveScreen("contact_confirm_activity");
    // Going back must keep what was typed: the name is still there, and only the phone is entered
    // again below.
    driver.tap("onReInput");
    driver.step(1);
    ASSERT_TRUE(driver.findKind<GameActivityInfo>());
    EXPECT_EQ(driver.text("NameText"), "张三");
    enter("onPhone", "13900000000");
    driver.tap("onSumbit");
    driver.step(1);
    driver.tap("onSure");
    driver.step(1);
    // Only onSure sends. The refused form and the first confirmation, left through onReInput, sent
    // nothing.
    ASSERT_EQ(servers.login().requests().count<Proto::stActivityClaimC>(), 1);
    const auto claim = servers.login().requests().last<Proto::stActivityClaimC>();
    EXPECT_EQ(int{claim->itemID}, 4);
    // The number from the second round, not the one that the first confirmation showed.
    EXPECT_EQ(claim->phone.str(), "13900000000");
    EXPECT_EQ(claim->name.str(), "张三");
    EXPECT_EQ(claim->address.str(), "杭州市西湖区");
    // The row stayed in place beneath the dialogs, so the pointer taken before the claim still
    // serves.
    waitFor("the prize to be claimed", [&] { return row->find("cannotgetBtn")->isVisible(); });
    // The message that follows a claim of chips must not appear for a prize claimed through the
    // form.
    EXPECT_FALSE(driver.hasText("已成功领取奖励"));
}

}  // namespace
