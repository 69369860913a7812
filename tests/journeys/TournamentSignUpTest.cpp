// Signing up from the tournament hall: a sit-and-go straight to its table, and a multi-table tournament refused for
// a short prop, accepted, and withdrawn from.
#include <fmt/format.h>

#include <limits>

#include "common/SceneManager.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "tournament/hall/GameSystemItem.h"
#include "tournament/hall/GameSystemMain.h"
#include "tournament/signup/GameSystemSignUpDialog.h"

namespace {

using namespace Proto;

constexpr std::uint32_t kTicketMatch = 2;   // 5000 chips and one ticket.
constexpr std::uint32_t kThreeTickets = 3;  // More tickets than the bag holds.

class TournamentSignUp : public Journey {
protected:
    using Journey::Journey;

    // The button chooses the hall, and the number of cards tells when it is filled. The lambda may
    // call hall() only after the check of INSTANCE, since hall() dereferences it.
    void openHall(std::string_view button, std::size_t cards) {
        logIn();
        driver.step(1);
        driver.tap(button);
        waitFor("the hall's cards",
                [cards] { return GameSystemMain::INSTANCE && hall().cards().m_nodeVec.size() == cards; });
        driver.step(1);
    }
    static GameSystemMain& hall() { return *GameSystemMain::INSTANCE; }
    // The card belongs to the hall's list, which may be reordered after a sign-up, so the tests
    // look it up again instead of keeping the reference.
    GameSystemItem& mttCard(std::uint32_t matchID) {
        for (const auto& node : hall().cards().m_nodeVec) {
            auto& card = static_cast<GameSystemItem&>(*node);
            if (card.mtt().nId == static_cast<int>(matchID)) return card;
        }
        throw Driver::Error(fmt::format("no card of match {}", matchID));
    }
    // Throws when the tap brings up no dialog, so that a test stops here and not at some later
    // missing button.
    void openCard(GameSystemItem& card) {
        driver.tap(card.find("cardButton"));
        driver.step(1);
        if (!driver.findKind<GameSystemSignUpDialog>()) throw Driver::Error("no sign-up dialog");
    }
    // The time after the tap is part of what a test checks: short steps catch a toast or a quick
    // close, longer ones leave room for the server's answer.
    void press(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }
    bool shows(std::string_view name) { return driver.find(name) != nullptr; }
    template <class M>
    int sent() {
        // Counts what the login server has received since the test began, not since the last
        // press.
        return servers.login().requests().count<M>();
    }
};

class SignUpAtWidth : public testing::WithParamInterface<int>, public TournamentSignUp {
protected:
    // GetParam is static, so the width can be read here, before the object is complete.
    SignUpAtWidth() : TournamentSignUp(static_cast<float>(GetParam())) {}
};

TEST_P(SignUpAtWidth, ASitAndGoSignUpGoesStraightToItsTable) {
    // Set before the login that openHall makes. The dialog cuts the figure and does not round it:
    // 1,234,567,890,123 is 1.2345… 万亿 and shows as 1.234, where rounding would give 1.235.
    servers.player().chips = 1'234'567'890'123;
    openHall("onSng", 3);
    openCard(static_cast<GameSystemItem&>(*hall().cards().m_nodeVec.at(0)));
    EXPECT_EQ(driver.text("reward_1_cm"), "4000");
    EXPECT_EQ(driver.text("reward_1_dsf"), "5");
    EXPECT_EQ(driver.text("reward_2_cm"), "1500");
    EXPECT_EQ(driver.text("reward_3_cm"), "0");
    EXPECT_EQ(driver.text("tip"), "参赛费:1000          服务费:100          总资产:1.234万亿");
    saveScreen(fmt::format("tournament_signup_sng_{}", GetParam()));

    // After only 0.2 s the dialog must already be gone; the wait for the table comes later.
    press("signUpBtn", 0.2);
    EXPECT_EQ(driver.findKind<GameSystemSignUpDialog>(), nullptr);
    const auto request = servers.login().requests().of(stEnrollSngC::id);
    // Must stop the test on failure, because back() below is undefined on an empty list.
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request.back().size(), sizeof(stEnrollSngC));
    // The unary plus makes a plain value of the message field, so the macro does not bind a
    // reference to the field itself.
    EXPECT_EQ(+Proto::read<stEnrollSngC>(request.back())->sngID, 1);
    waitFor("the sit-and-go table", [] { return currentScene() == SceneType::Table; });
    EXPECT_EQ(+clientState().getSngInfo().sngID, 1);
}

TEST_P(SignUpAtWidth, AMultiTableSignUpCanBeWithdrawn) {
    openHall("onMTT", 4);
    openCard(mttCard(kTicketMatch));
    EXPECT_TRUE(shows("signUpBtn"));
    EXPECT_FALSE(shows("exitMatch"));
    EXPECT_TRUE(driver.hasText("报名需要5000金币和一张大师场门票。"));
    saveScreen(fmt::format("tournament_signup_mtt_{}", GetParam()));

    // Kept from before the fee is taken, for both checks: 5000 less after the sign-up, and the
    // full amount again after the withdrawal.
    const auto chips = servers.player().chips;
    press("signUpBtn", 2);
    ASSERT_EQ(sent<stSignUpMttC>(), 1);
    EXPECT_EQ(+Proto::read<stSignUpMttC>(servers.login().requests().of(stSignUpMttC::id).back())->matchID,
              kTicketMatch);
    // The sign-up is checked on each side in turn: the server's list, the player's chips, the
    // client's state and at last the dialog's buttons.
    EXPECT_TRUE(servers.login().tournaments().isSignedUp(kTicketMatch));
    EXPECT_EQ(servers.player().chips, chips - 5000);
    EXPECT_TRUE(clientState().isSignUpMtt(kTicketMatch));
    EXPECT_TRUE(shows("exitMatch"));
    EXPECT_FALSE(shows("signUpBtn")) << "a second tap would sign up again";
    saveScreen(fmt::format("tournament_signed_up_mtt_{}", GetParam()));

    press("onClose");
    // Gives the hall time to take in the sign-up before its order and the card's mark are checked.
    driver.step(5.5);
    EXPECT_EQ(static_cast<GameSystemItem&>(*hall().cards().m_nodeVec.front()).mtt().nId, static_cast<int>(kTicketMatch))
        << "a signed-up match comes first";
    EXPECT_NE(mttCard(kTicketMatch).find("hasSinged"), nullptr);
    EXPECT_TRUE(mttCard(kTicketMatch).find("hasSinged")->isVisible());

    openCard(mttCard(kTicketMatch));
    // This is a newly opened dialog, so the button must follow from the kept sign-up state and not
    // from the press in the earlier dialog.
    EXPECT_TRUE(shows("exitMatch"));
    press("exitMatch", 2);
    EXPECT_EQ(sent<stWithdrawMttC>(), 1);
    EXPECT_FALSE(servers.login().tournaments().isSignedUp(kTicketMatch));
    EXPECT_FALSE(clientState().isSignUpMtt(kTicketMatch));
    EXPECT_TRUE(shows("signUpBtn"));
    EXPECT_FALSE(shows("exitMatch"));
    EXPECT_EQ(servers.player().chips, chips);
}

// Both tests above run once for each width, six runs in all. The width in the screenshot names
// keeps the pictures of one run from overwriting another's.
INSTANTIATE_TEST_SUITE_P(Widths, SignUpAtWidth, testing::Values(960, 1136, 1400));

TEST_F(TournamentSignUp, ASitAndGosDialogIgnoresTheWithdrawalAndCancellationOfAnyMatch) {
    openHall("onSng", 3);
    openCard(static_cast<GameSystemItem&>(*hall().cards().m_nodeVec.at(0)));
    // The dialog of a sit-and-go names no multi-table match, which the client keeps as the largest number.
    for (const std::uint32_t matchID : {kTicketMatch, std::numeric_limits<std::uint32_t>::max()}) {
        // Both notices go out for each id, with a second after each pair for the client to handle
        // them. The largest number is the telling case: a dialog that compared ids alone would
        // take that notice for its own.
        stMttWithdrawn withdrawn;
        withdrawn.matchID = matchID;
        servers.login().send(withdrawn);
        stMttCancelled cancelled;
        cancelled.matchID = matchID;
        servers.login().send(cancelled);
        driver.step(1);
    }
    // Stops the test if a notice closed the dialog, since the checks below read from it.
    ASSERT_NE(driver.findKind<GameSystemSignUpDialog>(), nullptr);
    EXPECT_TRUE(shows("signUpBtn"));
    EXPECT_EQ(driver.text("reward_1_cm"), "4000");
}

TEST_F(TournamentSignUp, AShortPropRefusesTheSignUpAndSendsNothing) {
    openHall("onMTT", 4);
    openCard(mttCard(kThreeTickets));
    // Only 0.3 s, so that the toast is still on screen when its text is looked for.
    press("signUpBtn", 0.3);
    EXPECT_TRUE(driver.hasText("报名道具不足！"));
    EXPECT_EQ(sent<stSignUpMttC>(), 0);
    EXPECT_TRUE(shows("signUpBtn"));
    driver.step(3);

    // A refusal by the server gives the button back.
    press("onClose");
    // Too little for the fee of 5000, and changed only after the login. The request counted below
    // shows that the client still sends the sign-up, so the refusal comes from the server.
    servers.player().chips = 100;
    openCard(mttCard(kTicketMatch));
    press("signUpBtn", 2);
    // The total for the whole test is one, as the press refused for the short prop sent nothing.
    EXPECT_EQ(sent<stSignUpMttC>(), 1);
    EXPECT_FALSE(clientState().isSignUpMtt(kTicketMatch));
    EXPECT_TRUE(shows("signUpBtn"));
    // Being shown is not enough: a button left disabled after the refusal would keep the player
    // from trying again.
    EXPECT_TRUE(driver.get<engine::Button>("signUpBtn")->isEnabled());
    EXPECT_FALSE(shows("exitMatch"));
}

}  // namespace
