// The profile of a big winner, which the phone-number account finds through a web script.
#include "account/profile/WinRankLayer.h"
#include "common/config/Settings.h"
#include "common/text/Encoding.h"
#include "engine/widgets/MenuItem.h"
#include "platform/channel/ChannelType.h"
#include "state/DataManager.h"
#include "support/Journey.h"

namespace {

// The path is the one a player takes: login, list of winners, tap on a head. Tests then hold three
// things against each other: what the web script was asked, the record kept in clientState() and
// what the screen shows.
class WinnerProfile : public Journey {
protected:
    using Journey::Journey;

    /// Opens the profile of the big winner at that place of the list.
    void openWinner(std::size_t place) {
        // Chosen before logIn(), so that the login and the pages built after it already see this
        // channel.
        Settings::shared()->channelType = ChannelType_Kw;
        logIn();
        driver.step(2);
        std::vector<engine::Node*> heads;
        // Heads are recognised only by being menu items, so place counts through every MenuItem in
        // tree order. Another menu item ahead of the list would shift the places.
        for (const auto& node : driver.tree()) {
            if (dynamic_cast<engine::MenuItem*>(node.get())) heads.push_back(node);
        }
        // Keeps heads[place] in range: place 0 needs at least one menu item.
        ASSERT_GT(heads.size(), place);
        driver.tap(heads[place]);
        // The panel can exist before its record has arrived, and before the tap is handled there
        // may be no panel at all, so both are checked on each try. The lambda captures nothing,
        // which is why the check it calls has to be static.
        waitFor("the winner's record", [] {
            const auto* panel = dynamic_cast<const WinRankLayer*>(WinRankLayer::INSTANCE.get());
            return panel && driver_text_ready(panel);
        });
        driver.step(2);
    }

    static bool driver_text_ready(const WinRankLayer* panel) { return clientState().GetOtherRoleData(panel->charId()); }

    // Holds the requests made so far. Tests check that it is not empty before they read back(),
    // the latest one.
    std::vector<standin::WebRequest> details() { return servers.web().requests("/vorn_sync_detail_user_list.php"); }
};

// GoogleTest sets the parameter before it creates the fixture, so GetParam() can be read in the
// constructor and handed on as the screen width.
class WinnerProfileAtWidth : public testing::WithParamInterface<int>, public WinnerProfile {
protected:
    WinnerProfileAtWidth() : WinnerProfile(static_cast<float>(GetParam())) {}
};

TEST_P(WinnerProfileAtWidth, TheRichestWinnerComesFromTheDetailScriptWithChipsBeyond32Bits) {
    openWinner(0);
    const auto* panel = WinRankLayer::INSTANCE.get();
    ASSERT_FALSE(details().empty());
    EXPECT_EQ(details().back().field("charid"), std::to_string(panel->charId()));
    const Proto::stRoleMainData* record = clientState().GetOtherRoleData(panel->charId());
    ASSERT_TRUE(record);
    // 2^32 is 4,294,967,296. An amount cut to 32 bits could not exceed it, so this fails if any
    // step from script to record narrows the chips.
    EXPECT_GT(+record->chips, std::int64_t{1} << 32);
    EXPECT_EQ(driver.text("_userName"), Utilities::eitherToUTF8(record->roleName.view()));
    const auto masters = servers.web().requests("/kw_master.php");
    ASSERT_FALSE(masters.empty());
    // The master score is asked by account, not by character id, and the account is compared with
    // the one in the detail record.
    EXPECT_EQ(masters.back().field("vornid"), record->account.view()) << "the master score of the winner";
    EXPECT_EQ(driver.text("_times"), "0 次");
    EXPECT_FALSE(driver.get<engine::Button>("m_onGift")->isEnabled());
    saveScreen(fmt::format("winner_profile_{}", GetParam()));
}

TEST_F(WinnerProfile, ARefusedDetailLeavesTheZerosAndAsksNoMasterScore) {
    Settings::shared()->channelType = ChannelType_Kw;
    logIn();
    driver.step(2);
    // Compared with a count from before the profile opens, so requests made during the login do
    // not matter.
    const auto mastersBefore = servers.web().requests("/kw_master.php").size();
    // A refusal that carries a record all the same: only an answer whose status is "0" counts.
    servers.web().answer("/vorn_sync_detail_user_list.php",
                         R"(1|{"charid":"999999","nickname":"无名","chip":"500","allplays":"40"})");
    // The id equals the one in the refused body. If the status were ignored, the record would be
    // stored under exactly the id that is looked up below.
    WinRankLayer::showWinRankLayer(nullptr, nullptr, 999'999);
    waitFor("the detail answer", [&] { return !details().empty(); });
    // details() fills as soon as the request is made. This step lets the client handle the answer,
    // as otherwise the zeros below could merely be those from before it.
    driver.step(1);
    ASSERT_TRUE(driver.findKind<WinRankLayer>());
    EXPECT_EQ(details().back().field("charid"), "999999");
    EXPECT_FALSE(clientState().GetOtherRoleData(999'999));
    EXPECT_EQ(driver.text("_chipNum"), "0");
    EXPECT_EQ(driver.text("totalnum"), "0");
    EXPECT_FALSE(driver.find("ID"));
    EXPECT_EQ(servers.web().requests("/kw_master.php").size(), mastersBefore);
}

INSTANTIATE_TEST_SUITE_P(Widths, WinnerProfileAtWidth, testing::Values(960, 1136, 1400));

TEST(WinnerDetail, TheAnswerIsReadFromItsThirdCharacterAndChipsIn64Bits) {
    // All four have status 0, so it is the rest that fails them: no separator, nothing after it,
    // JSON cut short, and no JSON.
    for (const char* refused : {"0", "0|", "0|[", "0|nonsense"})
        EXPECT_FALSE(WinRankLayer::readDetail(refused)) << refused;
    // Three amounts test the width and sign: -5 needs a signed type, 5,072,000,000 exceeds even
    // unsigned 32 bits, and 3,000,000,000 exceeds signed 32 bits. A count that is no number, a
    // null and absent fields do not spoil the record; the count and the absent master score read
    // as 0.
    const auto record =
        WinRankLayer::readDetail(R"(0|{"charid":"7","nickname":"大赢家","chip":"-5","maxwinchip":"5072000000",)"
                                 R"("earnchip":"3000000000","allplays":"x","vip":null})");
    ASSERT_TRUE(record);
    EXPECT_EQ(+record->charID, 7u);
    EXPECT_EQ(record->roleName.view(), "大赢家");
    EXPECT_EQ(+record->chips, -5);
    EXPECT_EQ(+record->largestWin, 5'072'000'000);
    EXPECT_EQ(+record->earnChips, 3'000'000'000);
    EXPECT_EQ(+record->m_allPlayRound, 0u);
    EXPECT_EQ(+record->masterScore, 0u);
}

}  // namespace
