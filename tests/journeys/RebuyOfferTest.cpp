// The rebuy offer that a tournament's room server makes to a player who has lost his chips.
#include "proto/Seats.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "tournament/match/GameSystemNeedBuy.h"

namespace {

using namespace Proto;

// Offers come in through the room server, and the player's reply is judged by the messages that
// reach it: stRebuyC for accepting, stUserLeave for letting the offer run out.
class RebuyOffer : public Journey {
protected:
    void offer(std::uint32_t rebuysLeft) {
        stRebuyOffer message;
        message.rebuysLeft = rebuysLeft;
        message.chips = 3000;
        message.score = 2;
        servers.room().send(message);
    }
    // Walks the whole tree because several offers can be open at once, and findKind would not tell
    // how many.
    int offers() {
        return static_cast<int>(std::ranges::count_if(driver.tree(), [](const auto& node) {
            return dynamic_cast<const GameSystemNeedBuy*>(node.get()) != nullptr;
        }));
    }
    int leaves() { return servers.room().requests().count<stUserLeave>(); }
    int rebuys() { return servers.room().requests().count<stRebuyC>(); }
};

TEST_F(RebuyOffer, AnIgnoredOfferLeavesTheTableAndAnAcceptedOneOnlyRebuys) {
    sitDown();
    clientState().currentMatchUniqueId = 5001;
    offer(2);
    driver.step(2.5);
    EXPECT_EQ(offers(), 0) << "hidden for 3 s";
    driver.step(1);
    ASSERT_EQ(offers(), 1);
    EXPECT_EQ(driver.text("chip"), "3000");
    EXPECT_EQ(driver.text("canBuyNum"), "2");
    EXPECT_EQ(driver.text("countDown"), "10秒后关闭");
    saveScreen("tournament_rebuy_offer");
    // Shown after 3 s, the offer counts down from 10. At 13.3 s it reads 0 but is still open and
    // no leave has been sent; by 14.5 s it has closed and sent one.
    driver.step(9.8);
    EXPECT_EQ(driver.text("countDown"), "0秒后关闭");
    EXPECT_EQ(leaves(), 0);
    driver.step(1.2);
    EXPECT_EQ(offers(), 0);
    EXPECT_EQ(leaves(), 1);
    EXPECT_EQ(rebuys(), 0);
}

TEST_F(RebuyOffer, TwoOffersStackAndAcceptingSendsTheMatchsSecondId) {
    sitDown();
    clientState().currentMatchUniqueId = 5001;
    offer(2);
    offer(1);
    driver.step(3.5);
    EXPECT_EQ(offers(), 2);
    driver.tap("onOk");
    driver.step(0.5);
    EXPECT_EQ(offers(), 1);
    ASSERT_EQ(rebuys(), 1);
    const auto sent = servers.room().requests().of(stRebuyC::id).back();
    EXPECT_EQ(sent.size(), sizeof(stRebuyC));
    // The id sent is the one set in the client state above, not a field of the offer. The unary
    // plus passes the value on, not a reference into the message.
    EXPECT_EQ(+Proto::read<stRebuyC>(sent)->matchUniqueID, 5001u);
    EXPECT_EQ(leaves(), 0);

    // A sit-and-go's end closes an offer without a word to the server.
    stSngResult result;
    result.place = 3;
    // Sent by the login server, not the room server that made the offers.
    servers.login().send(result);
    driver.step(0.5);
    EXPECT_EQ(offers(), 0);
    EXPECT_EQ(leaves(), 0);
}

}  // namespace
