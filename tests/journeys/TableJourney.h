// What the journeys at a table share: a small table, and the requests as the room server gets them.
#pragma once

#include "common/SceneManager.h"
#include "state/DataManager.h"
#include "support/Journey.h"

class TableJourney : public Journey {
protected:
    using Journey::Journey;
    using Bytes = standin::Message;

    /// Blinds of 50 and 100. The player has the button and acts first; once their scripts end the others check and
    /// call.
    static standin::TableSetup threeHanded(std::string second = "", std::string third = "") {
        return {.button = 1,
                .playerCards = "As Kd",
                .board = "Ah 7c 2d 9s 3h",
                .opponents = {{.seat = 2, .script = std::move(second)}, {.seat = 3, .script = std::move(third)}}};
    }

    /// A request of the table module: zeros, but for `data` from byte `from` on.
    static Bytes request(std::uint8_t function, std::size_t size, const Bytes& data = {}, std::size_t from = 15) {
        Bytes bytes(size);
        bytes[0] = Proto::kRoomModule;
        bytes[1] = function;
        if (!data.empty()) std::ranges::copy(data, bytes.begin() + from);
        return bytes;
    }

    /// Waits for a request of that kind, compares it without its time, and forgets all requests.
    void expectRequest(const Bytes& wanted, double gameSeconds = 1) {
        auto& requests = servers.room().requests();
        const Proto::MessageId id = Proto::idOf(wanted);
        waitFor(
            "request " + std::to_string(id.funID), [&] { return !requests.of(id).empty(); }, gameSeconds);
        auto arrived = requests.of(id);
        for (Bytes& bytes : arrived) std::fill_n(bytes.begin() + sizeof id, sizeof(std::uint32_t), 0);
        EXPECT_THAT(arrived, testing::ElementsAre(wanted));
        requests.clear();
    }

    /// The bar offers the turn only when the desk has dealt.
    void waitForButtons() {
        waitForOwnTurn();
        waitFor("the buttons", [this] { return driver.find("onFold") && isEnabled("onFold"); });
    }

    /// Taps, and lets whatever opens or closes come to rest.
    void press(std::string_view name) {
        driver.tap(name);
        driver.step(0.5);
    }
    void chooseFromMenu(std::string_view handler) {
        press("onMenu");
        press(handler);
    }
    void waitForScene(SceneType scene, double gameSeconds = 5) {
        waitFor(
            "a scene", [&] { return currentScene() == scene; }, gameSeconds);
        driver.step();
    }
    bool isEnabled(std::string_view name) const { return driver.get(name)->isEnabled(); }
};
