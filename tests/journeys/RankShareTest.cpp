// The rank share card and the friend share list, which the driver opens: no channel shows the rank panel's button.
#include <filesystem>

#include "desktop/driver/DriveProtocol.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Sprite.h"
#include "net/CDownLoadFile.h"
#include "social/ranking/RankLayer2.h"
#include "social/share/RankDialog.h"
#include "social/share/ShareDialog.h"
#include "support/Journey.h"
#include "support/LogWatch.h"
#include "ui/base/Screenshots.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

// The five-minute waits live in static members of RankDialog and ShareDialog, which outlast a
// test's nodes. SetUp therefore clears them before each test; otherwise a share made in one test
// would leave the buttons grey in the next.
class RankShare : public Journey {
protected:
    using Journey::Journey;

    void SetUp() override {
        RankDialog::SHARETOMESTIE = 0;
        ShareDialog::s_aHasShareFriendList.clear();
    }

    // Logs in only while no RankLayer2 is in the tree, so a test can call this again after a share
    // or the back key has closed the card. The check on the answer is an EXPECT because an ASSERT
    // returns without a value and would not compile in a function that returns a reference.
    RankDialog& open() {
        if (!driver.findKind<RankLayer2>()) logIn();
        EXPECT_EQ(DriveProtocol{driver}.answer("open RankDialog"), R"({"ok":true})");
        driver.step(1);
        return *driver.findKind<RankDialog>();
    }

    /// The pictures of the digits of the score, with "," for a comma and "-" for the minus.
    static std::string digits(const engine::Node& holder) {
        // The children are read in the order the holder keeps them, so a digit added out of order
        // shows up as a wrong string, not as a missing one.
        std::string shown;
        for (const auto& child : holder.children()) {
            const std::string_view picture = child->pictureName();
            if (picture == "chip_douhao.png") shown += ',';
            if (picture == "numberBig_jiehao.png") shown += '-';
            // The length test keeps "chip_douhao.png" out, which also starts with "chip_" but is
            // longer than a digit's picture. In "chip_7.png" the character at index 5 is the 7.
            if (picture.starts_with("chip_") && picture.size() == std::string_view("chip_0.png").size()) {
                shown += picture[5];
            }
        }
        return shown;
    }
};

class NarrowRankShare : public RankShare {
protected:
    NarrowRankShare() : RankShare(960) {}
};

class WideRankShare : public RankShare {
protected:
    WideRankShare() : RankShare(1400) {}
};

/// Where the pictures that a node holds lie on screen, from the leftmost to the rightmost.
engine::Rect inkOf(const engine::Node& holder) {
    // The holder needs at least one child, since the box starts from the first. Only the
    // horizontal extent grows; top and height stay those of the first picture.
    engine::Rect ink = holder.children().front()->worldBox();
    for (const auto& child : holder.children()) {
        const engine::Rect box = child->worldBox();
        // The right edge is taken before x moves, because the width is then measured from the new
        // x. With ink from 100 to 120 and a box from 80 to 95, right stays 120, x becomes 80 and
        // the width 40.
        const float right = std::max(ink.right(), box.right());
        ink.x = std::min(ink.x, box.x);
        ink.width = right - ink.x;
    }
    return ink;
}

TEST_F(NarrowRankShare, TheCardFits) {
    // The longest scores are drawn smaller; a rank of one digit or of many stands evenly between its words.
    const stMySelfRankDataInfo records[] = {{.score = -123'456'789'012'345, .rank = 1234},
                                            {.score = 98'765'432, .rank = 7}};
    RankDialog& card = open();
    // One card takes both records in turn, so the second round also shows that the layout recovers
    // from a longer score and rank.
    for (const stMySelfRankDataInfo& record : records) {
        card.setInfo(&record, RankType::Chips, RankTypeTag::Area);
        const engine::Rect rank = inkOf(*card.find("rankNum"));
        // The two gaps run from the words' inner edges to the outermost digits. Their being equal
        // within 1 centres the rank, and the lower bound of 8 keeps it from touching the words.
        const float before = rank.x - card.find("rankBefore")->worldBox().right();
        const float after = card.find("rankAfter")->worldBox().x - rank.right();
        EXPECT_NEAR(before, after, 1) << record.rank;
        EXPECT_GE(before, 8) << record.rank;

        const engine::Rect panel = card.find("dialogPanel")->worldBox();
        // The chip picture and the score are measured as one group: the left margin ends at the
        // chip, the right one starts after the last digit. Equal margins put the pair in the
        // middle, whatever the score's length.
        const float left = inkOf(*card.find("rankchip")).x - panel.x;
        const float right = panel.right() - inkOf(*card.find("showNums")).right();
        EXPECT_NEAR(left, right, 1) << record.score << " stands in the card's middle";
        EXPECT_GE(std::min(left, right), 24) << record.score;
    }
    saveScreen("rank_share_960");
}

// Nothing is measured here; the test opens the card without a record and keeps its picture at the
// wide size.
TEST_F(WideRankShare, TheCardFits) {
    open();
    saveScreen("rank_share_1400");
}

TEST_F(RankShare, ScoresAreDrawnInChipDigitsWithCommas) {
    RankDialog& card = open();
    // Until setInfo is called the score reads "0" and the rank has no digits at all, so inkOf
    // could not be used on the rank yet.
    EXPECT_EQ(digits(*card.find("showNums")), "0");
    EXPECT_TRUE(card.find("rankNum")->children().empty()) << "the rank panel hands over no record";
    // 123 and -150,000 have digit counts that divide by three, where a wrong grouping would put a
    // comma first or straight after the minus. The longest score comes first, so digits left over
    // from it would spoil the next string.
    const std::pair<std::int64_t, const char*> scores[] = {
        {1'234'567, "1,234,567"}, {123, "123"}, {-1'500, "-1,500"}, {-150'000, "-150,000"}};
    for (const auto& [score, shown] : scores) {
        const stMySelfRankDataInfo record{.score = score, .rank = 42};
        card.setInfo(&record, RankType::Weekly, RankTypeTag::World);
        EXPECT_EQ(digits(*card.find("showNums")), shown);
        EXPECT_EQ(digits(*card.find("rankNum")), "42");
    }
    // These pictures belong to the last record of the loop, which was set as Weekly and World.
    EXPECT_EQ(card.find("rankName")->pictureName(), "rankshareMeiri.png");
    EXPECT_EQ(card.find("ranktitle")->pictureName(), "rankshareWord.png");
    const stMySelfRankDataInfo record{.score = 1'234'567, .rank = 3};
    card.setInfo(&record, RankType::Chips, RankTypeTag::Area);
    saveScreen("rank_share");
}

TEST_F(RankShare, AFeedShareGreysTheFeedButtonForFiveMinutes) {
    open();
    driver.tap("shareToMesButton");
    driver.step(1);
    EXPECT_THAT(java.callsOf("onRequestShareToSheet"), SizeIs(1));
    EXPECT_FALSE(driver.findKind<RankDialog>()) << "a share closes the card";
    // Looks the button up at each call, because every reopening puts a new card in the tree.
    const auto feedButton = [&] { return driver.get<engine::Button>("shareToMesButton"); };
    open();
    EXPECT_FALSE(feedButton()->isEnabled());
    driver.back();
    driver.step(1);
    const auto untilSecondsAfterTheShare = [](int seconds) {
        // Advances by what is still missing, so the seconds already spent in driver steps are not
        // counted twice. If the share was made at 1000 and the clock reads 1002, asking for 299
        // advances 297.
        engine::Clock::advance(static_cast<double>(RankDialog::SHARETOMESTIE + seconds - engine::Clock::unixSeconds()));
    };
    // 299 and 300 stand on either side of the limit: the button is still grey one second before
    // five minutes are over and enabled once they are.
    untilSecondsAfterTheShare(299);
    open();
    EXPECT_FALSE(feedButton()->isEnabled());
    driver.back();
    driver.step(1);
    untilSecondsAfterTheShare(300);
    open();
    EXPECT_TRUE(feedButton()->isEnabled());
}

TEST_F(RankShare, TheShareWaitsForThePictureToBeWrittenAndAFailedWriteSharesNothing) {
    logIn();
    const std::string file = Utilities::getShareImageFile();
    for (const bool writable : {true, false}) {
        // Clears a picture left by an earlier run, which would satisfy the size check below
        // without a new write. In the second round it removes the first round's file, which would
        // stand in the way of the folder.
        std::filesystem::remove_all(file);
        // A folder in the picture's place cannot be written over.
        if (!writable) std::filesystem::create_directories(file);
        ASSERT_EQ(DriveProtocol{driver}.answer("open RankDialog"), R"({"ok":true})");
        driver.step(1);
        driver.tap("shareToMesButton");
        // The recorded calls add up over both rounds: none before the first share, one from then
        // on. No step has run since the tap, so neither round may have added a call here.
        EXPECT_THAT(java.callsOf("onRequestShareToSheet"), SizeIs(writable ? 0 : 1))
            << "the share would find no picture yet";
        driver.step(1);
        if (writable) {
            ASSERT_THAT(java.callsOf("onRequestShareToSheet"), SizeIs(1));
            EXPECT_GT(std::filesystem::file_size(file), 0u);
        } else {
            EXPECT_THAT(java.callsOf("onRequestShareToSheet"), SizeIs(1)) << "no share of a missing picture";
            EXPECT_TRUE(driver.hasText(Utilities::kShareNotWritten));
            EXPECT_TRUE(LogWatch::contains("could not be written"));
            EXPECT_EQ(RankDialog::SHARETOMESTIE, 0) << "only a share made waits five minutes";
        }
        // The first round's share set the wait. Without this reset the second round would find the
        // button grey, and its check for 0 would fail.
        RankDialog::SHARETOMESTIE = 0;
        // A share has already closed the card, while a failed one may leave it open; the next
        // round needs to start without it.
        if (auto* card = driver.findKind<RankDialog>()) card->removeFromParent();
    }
}

TEST_F(RankShare, AFriendSharedToWaitsFiveMinutesInEveryList) {
    open();
    driver.tap("shareToVelkButton");
    driver.step(1);
    auto* list = driver.findKind<ShareDialog>();
    ASSERT_TRUE(list);
    ASSERT_THAT(list->rows(), SizeIs(7)) << "five friends with the game and two without";
    saveScreen("friend_share_list");
    for (const auto& row : list->rows()) {
        EXPECT_LE(row->find("_bg")->worldBox().width, row->find("headframe")->worldBox().width)
            << "a head in its frame";
    }
    // Row 1 is the second friend, so the checks below can tell a wait tied to this friend from one
    // put on the first row or on the whole list.
    driver.tap(list->rows()[1]->find("shareButton"));
    driver.step(1);
    ASSERT_THAT(java.callsOf("onRequestShareToUser"), SizeIs(1));
    EXPECT_THAT(java.callsOf("onRequestShareToUser")[0], testing::HasSubstr("vorn1002"));
    EXPECT_FALSE(driver.findKind<ShareDialog>());
    EXPECT_FALSE(driver.findKind<RankDialog>());
    ASSERT_THAT(ShareDialog::s_aHasShareFriendList, SizeIs(1));

    // Finds the list anew at each call, since the one shared from has closed. It can be used only
    // while a ShareDialog is open.
    const auto shareButton = [&](int row) {
        return dynamic_cast<engine::Button*>(driver.findKind<ShareDialog>()->rows()[row]->find("shareButton"));
    };
    open();
    driver.tap("shareToVelkButton");
    driver.step(1);
    EXPECT_FALSE(shareButton(1)->isEnabled());
    EXPECT_TRUE(shareButton(0)->isEnabled());
    // About three seconds of steps lie between the share and this check, so the label reads near
    // 04:57. The pattern accepts 04:50 to 04:59 and has to match the whole text.
    EXPECT_THAT(std::string(driver.findKind<ShareDialog>()->rows()[1]->find("countDown")->shownText()),
                testing::MatchesRegex("04:5[0-9]"));
    // The list stays open while the wait runs out, so it must free the button and hide the
    // countdown by itself, without being reopened.
    driver.step(300);
    EXPECT_TRUE(shareButton(1)->isEnabled());
    EXPECT_FALSE(driver.findKind<ShareDialog>()->rows()[1]->find("countDown")->isVisible());
}

}  // namespace
