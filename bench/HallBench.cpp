// The main hall's list with two thousand rooms in it.

#include "Measure.h"
#include "common/events/EventManager.h"
#include "lobby/list/ListTableLayerRoom.h"
#include "support/RunningGame.h"

namespace {

constexpr int kRooms = 2000;
constexpr double kHalfFrameMilliseconds = 19;

/// Each iteration is the frame in which `change` happens, until its picture is finished.
void measureListChange(benchmark::State& state, const std::function<void(Driver&)>& change) {
    RunningGame& game = runningGame();
    // The player's chips open the hall at the master rooms.
    for (int i = 0; i < kRooms; ++i) {
        auto& room =
            game.servers.rooms().add(standin::RoomType::Master, standin::RoomKind::Plain, 9, 2000 * (1 + i % 8));
        game.servers.rooms().seatRegulars(room, 1 + i % 9);
    }
    game.startOverAt(RunningGame::Place::Hall);
    game.waitFor("the rooms", [&] {
        const auto* list = game.driver.findKind<ListTableLayerRoom>();
        return list && list->rooms().size() >= kRooms;
    });
    runFrame();

    double longest = 0;
    for (auto _ : state) {
        const double milliseconds = runFrame([&] { change(game.driver); }).wholeMilliseconds;
        state.SetIterationTime(milliseconds / 1000);
        longest = std::max(longest, milliseconds);
    }
    state.counters["longest_ms"] = longest;
    expectAtMost(state, "longest_ms", kHalfFrameMilliseconds);
}

void RoomListRefresh(benchmark::State& state) {
    measureListChange(state, [](Driver&) { postEvent(Event::RoomListLoaded, enumGameRoomType::Master); });
}
BENCHMARK(RoomListRefresh)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void RoomListSort(benchmark::State& state) {
    measureListChange(state, [](Driver& driver) { driver.tap("onSetCry"); });
}
BENCHMARK(RoomListSort)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
