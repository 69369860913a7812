#include <fmt/ranges.h>

#include "standin/Servers.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "table/desk/DesktopLayer.h"

namespace {

class SeatsKeptTest : public Journey {
protected:
    /// The seats that the client fills, and among them those whose name the desk does not show, unlike the server's.
    std::string disagreement() {
        std::set<int> client;
        for (const PlayerData& player : clientState().getPlayerList()) client.insert(player.seatID);
        std::set<int> server;
        for (const auto& [seat, chips] : table().stacks()) server.insert(seat);
        std::set<int> nameless;
        if (DesktopLayer* desk = DesktopLayer::current()) {
            for (const int seat : server) {
                const engine::Node* node = desk->getPlayerStatusNode(desk->getPosForSeat(seat));
                const engine::Node* name = node ? node->find("m_roleNameLabel") : nullptr;
                if (!name || !name->isShowing() || name->shownText().empty()) nameless.insert(seat);
            }
        }
        if (client == server && nameless.empty()) return "";
        return fmt::format("the client seats {}, the server {}; no name shows at {}", client, server, nameless);
    }

    /// Checks or calls at every turn until so many more hands are settled. A seat may disagree with the server's for
    /// as long as a message takes to arrive and a head to be drawn, not a second.
    void playWatchingSeats(int hands) {
        const int settled = table().handsSettled() + hands;
        int frames = 0;
        std::string shown;
        waitFor(
            "the hands",
            [&] {
                for (const std::string_view button : {"onCheck", "onCall"}) {
                    if (!table().isPlayersTurn() || !driver.find(button) || !driver.get(button)->isEnabled()) continue;
                    driver.tap(button);
                    break;
                }
                const std::string now = disagreement();
                frames = now.empty() || now != shown ? 0 : frames + 1;
                shown = now;
                if (frames > 26) throw Driver::Error(fmt::format("after {} hands {}", table().handsSettled(), now));
                return table().handsSettled() >= settled;
            },
            60.0 * hands);
    }
};

TEST_F(SeatsKeptTest, WhereRegularsComeAndGoEverySeatFollowsTheServersOverFortyHands) {
    sitDown();
    playWatchingSeats(40);
}

}  // namespace
