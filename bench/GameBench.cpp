// The whole game against the stand-in servers. docs/performance.md says what each figure means.

#include <GLES2/gl2.h>
#include <malloc.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <limits>
#include <numeric>

#include "Allocations.h"
#include "Measure.h"
#include "app/RouteTable.h"
#include "app/SceneTable.h"
#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "common/events/EventManager.h"
#include "desktop/Window.h"
#include "engine/core/Clock.h"
#include "engine/host/Keyboard.h"
#include "engine/io/Files.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureUploads.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "lobby/console/CGameHallPlayLayer.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/ChannelScreens.h"
#include "proto/Hand.h"
#include "proto/Seats.h"
#include "proto/TableExtras.h"
#include "proto/Tournament.h"
#include "standin/world/Clubs.h"
#include "state/DataManager.h"
#include "support/ChildProcess.h"
#include "support/RunningGame.h"
#include "support/ScreensOpened.h"
#include "support/TestWorld.h"
#include "ui/base/Screen.h"
#include "ui/widgets/TapArea.h"

using namespace engine;
using Place = RunningGame::Place;

namespace {

/// Half a frame: no frame of play may take longer, so that a device slower than this machine keeps the pace.
constexpr double kHalfFrameMilliseconds = 19;
/// Opening a panel is a frame of play like any other.
constexpr double kPanelMilliseconds = kHalfFrameMilliseconds;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A benchmark that is one run of `measure`, which reports through counters.
void once(const std::string& name, std::function<void(benchmark::State&)> measure) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [measure](benchmark::State& state) {
                                     for (auto _ : state) {
                                         noteLoad(state, "start");
                                         measure(state);
                                         expectStatesMadeAhead(state);
                                         noteLoad(state, "end");
                                     }
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

void report(benchmark::State& state, const char* counter, double value, double limit) {
    state.counters[counter] = value;
    expectAtMost(state, counter, limit);
}

/// Sits down with eight opponents who call everything, as the player does, so that every hand reaches a showdown.
RunningGame& playAtFullTable() {
    RunningGame& game = runningGame();
    game.startOverAt(Place::Table);
    game.driver.beforeEachFrame([&game] {
        if (game.servers.table() && game.table().isPlayersTurn()) SendRoomServerData(Proto::stCallC());
    });
    return game;
}

/// What the room says at a lively table, a thing every few frames: a typed line or a quick phrase, which bubbles at
/// the speaker's seat and joins the chat panel's records, an emoticon, a prop thrown across, the time box and the
/// jackpot's pool told afresh. Each goes round the opponents' seats, so that every seat talks about as long as its
/// bubble lasts. Nothing is said while `quiet` holds.
void keepTableBusy(RunningGame& game, const bool* quiet = nullptr) {
    constexpr int kFramesOfATurn = 13;
    game.driver.beforeEachFrame([&game, quiet, frame = 0]() mutable {
        standin::Table* table = game.servers.table();
        if (!table || table->playerSeat() == standin::kNoSeat || (quiet && *quiet)) return;
        std::vector<standin::SeatID> opponents;
        for (const auto& [seat, stack] : table->stacks()) {
            if (seat != table->playerSeat()) opponents.push_back(seat);
        }
        if (opponents.size() < 2) return;
        const int turn = frame / kFramesOfATurn;
        const auto nth = [&](int offset) {
            return opponents[static_cast<std::size_t>(turn + offset) % opponents.size()];
        };
        standin::RoomServer& room = game.servers.room();
        const standin::TableMessages& messages = table->messages();
        switch (frame++ % kFramesOfATurn) {
            case 0: {
                auto line = messages.about<Proto::stChat>(nth(0));
                if (turn % 2 == 0) {
                    room.send(Proto::packText(line, "跟到底！这把牌运气不错"));
                } else {
                    line.phrase = static_cast<std::uint8_t>(1 + turn % 15);
                    room.send(line);
                }
                break;
            }
            case 4: {
                auto face = messages.about<Proto::stEmoticon>(nth(3));
                face.index = static_cast<std::uint16_t>(turn % 18);
                room.send(face);
                break;
            }
            case 8: {
                constexpr std::int16_t kKinds[] = {1, -1, 5, -5};
                table->throwProp(nth(5), nth(1), kKinds[turn % 4]);
                break;
            }
            case 11: {
                if (turn % 4 != 0) break;
                auto box = messages.about<Proto::stBoxTime>(table->playerSeat());
                box.boxIndex = 1;
                box.seconds = 3600 - turn;
                room.send(box);
                break;
            }
            case 12: {
                if (turn % 4 != 2) break;
                auto pool = messages.about<Proto::stBonusInfo>(standin::kNoSeat);
                pool.amount = 2'468'000 + 1000 * turn;
                room.send(pool);
                break;
            }
            default: break;
        }
    });
}

/// Signs up for the quick multi-table match and plays it at its table from the start, calling everything. The
/// match's own clock raises the blinds and busts an opponent now and then.
RunningGame& playAtMatchTable() {
    RunningGame& game = runningGame();
    game.startOverAt(Place::MainMenu);
    game.goOnTo(Place::MatchTable);
    game.driver.beforeEachFrame([&game] {
        if (game.servers.table() && game.table().isPlayersTurn()) SendRoomServerData(Proto::stCallC());
    });
    game.waitFor(
        "the blind countdown", [&] { return !game.driver.text("blindLabel").empty(); }, 60);
    return game;
}

void playHands(RunningGame& game, int hands) {
    const int last = game.table().handsSettled() + hands;
    game.waitFor(
        "the hands", [&] { return game.table().handsSettled() >= last; }, 300. * hands);
}

void TableFrame(benchmark::State& state) {
    keepTableBusy(playAtFullTable());
    measureFrames(state);
    expectAtMost(state, "mean_ms", 0.4);
    expectAtMost(state, "p99_ms", 2);
    expectAtMost(state, "drawCalls", 25);
}
BENCHMARK(TableFrame)->UseManualTime()->Iterations(26 * 120)->Unit(benchmark::kMillisecond);

/// The rank badge and the blind countdown as well. Fewer frames than at the cash table, so that the table is still
/// full at the end.
void MatchTableFrame(benchmark::State& state) {
    keepTableBusy(playAtMatchTable());
    measureFrames(state);
    expectAtMost(state, "mean_ms", 0.4);
    expectAtMost(state, "p99_ms", 2);
    expectAtMost(state, "drawCalls", 25);
}
BENCHMARK(MatchTableFrame)->UseManualTime()->Iterations(26 * 20)->Unit(benchmark::kMillisecond);

/// The whole frame of a lively table against the bare loop, at the cash table and at the match table.
void againstBareGl(benchmark::State& state, RunningGame& game) {
    keepTableBusy(game);
    game.driver.step(10);
    std::vector<BatchList::Batch> batches;
    GlPipeline bare;
    std::vector<double> frames, bareFrames;
    for (int frame = 0; frame < 300; ++frame) {
        frames.push_back(runFrame().wholeMilliseconds);

        batches.clear();
        Renderer::shared().onSubmit = [&](const BatchList::Batch& batch) { batches.push_back(batch); };
        Director::shared().draw();
        Renderer::shared().onSubmit = nullptr;
        glFinish();
        bareFrames.push_back(millisecondsOf([&] {
            bare.targetSurface(Rect::of({}, Director::shared().surfaceSize()));
            for (const BatchList::Batch& batch : batches) bare.submit(batch);
            glFinish();
        }));
    }
    state.counters["frame_ms"] = median(frames);
    report(state, "ratio", median(frames) / median(bareFrames), 1.25);
}

void longestFrameOfAHand(benchmark::State& state) {
    RunningGame& game = playAtFullTable();
    runFrame();
    FrameCost longest{};
    double screens = 0, blended = 0;
    int frames = 0;
    // Up to the third settlement, so that two are played out in full.
    while (game.table().handsSettled() < 3) {
        const FrameCost frame = runFrame();
        if (frame.wholeMilliseconds > longest.wholeMilliseconds) longest = frame;
        screens += Renderer::shared().statistics().screensFilled;
        blended += Renderer::shared().statistics().screensBlended;
        ++frames;
    }
    state.counters["screens_filled"] = screens / frames;
    state.counters["screens_blended"] = blended / frames;
    reportCpuOf(state, "longest", longest);
    report(state, "longest_ms", longest.wholeMilliseconds, kHalfFrameMilliseconds);
}

/// The same hands as a player's game plays them: no frame waits for the workers, so the settlement's picture is
/// encoded and written beside the frame that queues it and those that follow. Those frames are counted (one that the
/// work began in or was still under way at the start of), and a run that has none measured nothing of what it is for.
/// The game thread's processor time in them stays that of any frame of the hand, under 2 ms, which the load does not
/// stretch: the encoding takes some 4 ms of it when the game thread does it or waits for it.
void longestFrameOfAHandBesideWork(benchmark::State& state) {
    constexpr double kGameThreadBesideWorkMilliseconds = 3;
    RunningGame& game = playAtFullTable();
    runFrame();
    FrameCost longest{}, longestBesideWork{};
    double mostGameCpuBesideWork = 0;
    int framesBesideWork = 0;
    while (game.table().handsSettled() < 3) {
        const bool wasUnderWay = isWorkUnderWay();
        const long long madeBefore = workMadeSoFar();
        const FrameCost frame = runFrameBesideWork();
        if (frame.wholeMilliseconds > longest.wholeMilliseconds) longest = frame;
        if (!wasUnderWay && workMadeSoFar() == madeBefore) continue;
        ++framesBesideWork;
        if (frame.wholeMilliseconds > longestBesideWork.wholeMilliseconds) longestBesideWork = frame;
        mostGameCpuBesideWork = std::max(mostGameCpuBesideWork, frame.gameCpuMilliseconds);
    }
    state.counters["beside_work_ms"] = longestBesideWork.wholeMilliseconds;
    reportCpuOf(state, "beside_work", longestBesideWork);
    state.counters["frames_beside_work"] = framesBesideWork;
    expectAtLeast(state, "frames_beside_work", 1);
    report(state, "beside_work_most_game_cpu_ms", mostGameCpuBesideWork, kGameThreadBesideWorkMilliseconds);
    reportCpuOf(state, "longest", longest);
    report(state, "longest_ms", longest.wholeMilliseconds, kHalfFrameMilliseconds);
}

/// What a frame shows, as a number that changes when anything on show moves, changes colour or is drawn otherwise.
class Picture {
public:
    Picture() {
        Renderer::shared().onSubmit = [this](const BatchList::Batch& batch) {
            const auto bytes = [](const auto& value) {
                return std::string_view(reinterpret_cast<const char*>(&value), sizeof(value));
            };
            m_drawn.append(bytes(batch.blend)).append(bytes(batch.textures));
            m_drawn.append(reinterpret_cast<const char*>(batch.vertices.data()),
                           batch.vertices.size() * sizeof(Vertex));
        };
    }
    ~Picture() { Renderer::shared().onSubmit = nullptr; }

    /// Whether the frame just drawn showed something other than the one before it.
    bool changed() {
        const std::size_t now = std::hash<std::string>()(m_drawn);
        m_drawn.clear();
        return std::exchange(m_last, now) != now;
    }

private:
    std::string m_drawn;
    std::size_t m_last = 0;
};

/// The frames of the first seconds after the launch, drawn as a player's first start draws them, every one while the
/// loader works beside it, with the rasteriser's programs not kept on disk (as on a first start or after a driver's
/// update): the longest of those in which something on show moved, and of all. The limit is on the moving frames over
/// half a frame in which a state was made ahead, the part that making states ahead decides; a moving frame that
/// builds a state for what it draws itself, before any frame could make it, is counted but has no limit. Mesa reads
/// the setting as it makes the context, so this must be the process's first drawing.
void coldStartFrames(benchmark::State& state) {
    constexpr double kSeconds = 12;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    RunningGame& game = runningGame();
    game.launch();
    Picture picture;
    double longest = 0, longestMoving = 0, statesMadeIn = 0;
    int over = 0, movingOver = 0, moving = 0, movingOverMakingAhead = 0;
    const int frames = static_cast<int>(kSeconds / Director::shared().frameInterval());
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t madeBefore = Renderer::shared().statesMadeAhead().count();
        const FrameCost cost = runFrameBesideWork();
        const bool moved = picture.changed() && frame > 0;
        longest = std::max(longest, cost.wholeMilliseconds);
        over += cost.wholeMilliseconds > kHalfFrameMilliseconds;
        if (moved) {
            ++moving;
            longestMoving = std::max(longestMoving, cost.wholeMilliseconds);
            movingOver += cost.wholeMilliseconds > kHalfFrameMilliseconds;
            movingOverMakingAhead += cost.wholeMilliseconds > kHalfFrameMilliseconds &&
                                     Renderer::shared().statesMadeAhead().count() != madeBefore;
        }
        if (statesMadeIn == 0 && Renderer::shared().statesMadeAhead().all()) statesMadeIn = frame + 1;
        if (getenv("VEZIV_FRAMES")) {
            fmt::print(stderr, "{:4} {:6.1f} {:5.1f} {} {} {}\n", frame, cost.wholeMilliseconds,
                       cost.gameCpuMilliseconds, moved ? "moved" : "still", sceneName(currentScene()),
                       Renderer::shared().statesMadeAhead().count());
        }
    }
    state.counters["longest_ms"] = longest;
    state.counters["frames_over"] = over;
    state.counters["moving_frames"] = moving;
    state.counters["moving_frames_over"] = movingOver;
    state.counters["states_made_in_frames"] = statesMadeIn;
    state.counters["longest_moving_ms"] = longestMoving;
    report(state, "moving_frames_over_making_ahead", movingOverMakingAhead, 0);
}

/// The frames after a loss of the GL context at a lively table, as when the system takes the context of a game sent
/// to the background: every texture goes to GL again and the rasteriser's drawing states are made again.
void framesAfterAContextLoss(benchmark::State& state) {
    constexpr double kSeconds = 8;
    RunningGame& game = playAtFullTable();
    keepTableBusy(game);
    game.driver.step(5);
    for (int frame = 0; frame < 30; ++frame) runFrame();
    // The host has its new context before it tells the game.
    std::optional<Window> window;
    window.emplace(Director::shared().surfaceSize(), true);
    GlContext::require();
    Director::shared().reloadAfterContextLoss();
    FrameCost longest{};
    double mostGameCpu = 0;
    int blankFrames = 0;
    const int frames = static_cast<int>(kSeconds / Director::shared().frameInterval());
    for (int frame = 0; frame < frames; ++frame) {
        blankFrames += Director::shared().isResending();
        const FrameCost cost = runFrame();
        if (cost.wholeMilliseconds > longest.wholeMilliseconds) longest = cost;
        mostGameCpu = std::max(mostGameCpu, cost.gameCpuMilliseconds);
        if (getenv("VEZIV_FRAMES")) {
            fmt::print(stderr, "{:4} {:6.1f} {:5.1f}\n", frame, cost.wholeMilliseconds, cost.gameCpuMilliseconds);
        }
    }
    state.counters["most_game_cpu_ms"] = mostGameCpu;
    state.counters["blank_frames"] = blankFrames;
    reportCpuOf(state, "longest", longest);
    report(state, "longest_ms", longest.wholeMilliseconds, kHalfFrameMilliseconds);
}

constexpr std::string_view kRowOfList = "row of list ";
constexpr std::string_view kScrollOfList = "scroll of list ";

/// Whether a touch at the node's centre can reach it: on the screen, and inside every node above it that clips what it
/// holds, as a list or a strip that scrolls does. The club hall's cards share one handler, and the topmost of them
/// lies beyond the screen's right edge.
bool isWithinReach(const Node& node) {
    const Point centre = node.worldBox().center();
    if (!Rect::of({}, Director::shared().designSize()).contains(centre)) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->worldBox().contains(centre)) return false;
    }
    return true;
}

/// The first row in view of each list on show, in the order of the lists.
std::vector<const Node*> firstRows(const Driver& driver) {
    std::vector<const Node*> rows;
    std::set<const TableView*> lists;
    for (const Ref<Node>& node : driver.tree()) {
        const Node* container = node->parent();
        const auto* list = container ? dynamic_cast<const TableView*>(container->parent()) : nullptr;
        if (list && list->container() == container && list->isEnabled() && isWithinReach(*node) &&
            lists.insert(list).second) {
            rows.push_back(node.get());
        }
    }
    return rows;
}

/// Whether a list scrolls across: one made so, or one that scrolls both ways whose rows all fit its height.
bool runsAcross(const ScrollView& list) {
    return list.direction() == ScrollView::Direction::Horizontal ||
           (list.direction() == ScrollView::Direction::Both && list.minOffset().y >= list.maxOffset().y);
}

/// Whether the list's rows go on beyond the end of its view: below it, or for a list that runs across, past its right
/// edge.
bool hasRowsBeyondItsView(const ScrollView& list) {
    constexpr float kSlack = 1;
    return runsAcross(list) ? list.offset().x > list.minOffset().x + kSlack
                            : list.offset().y < list.maxOffset().y - kSlack;
}

/// Each list within reach whose rows go on beyond its view and that a finger moves, by the row at the end of its view
/// (the lowest, or the rightmost), which a scroll changes, so that the buttons a scroll brings count as come with it;
/// the list's container when no row is in view. A list that takes no touches, as the card slot's columns that roll by
/// themselves, is none to scroll: a drag there goes to whatever lies under it.
std::vector<const Node*> listsToScroll(const Driver& driver) {
    std::vector<const Node*> lists;
    for (const Ref<Node>& node : driver.tree()) {
        const auto* list = dynamic_cast<const ScrollView*>(node.get());
        if (!list || !list->isEnabled() || !list->touchOptions() || !isWithinReach(*list) ||
            !hasRowsBeyondItsView(*list)) {
            continue;
        }
        const Rect view = list->worldBox();
        const bool isAcross = runsAcross(*list);
        const Node* atTheEnd = list->container();
        for (const Ref<Node>& row : list->container()->children()) {
            const Point centre = row->worldBox().center();
            if (!row->isVisible() || !view.contains(centre)) continue;
            const Point end = atTheEnd == list->container() ? centre : atTheEnd->worldBox().center();
            if (atTheEnd == list->container() || (isAcross ? centre.x >= end.x : centre.y <= end.y))
                atTheEnd = row.get();
        }
        lists.push_back(atTheEnd);
    }
    return lists;
}

/// The name by which a press knows a button: its handler's, or for a button or a menu item made in code and a card's
/// or a row's tap area, which have none, the class of the nearest node above it that is more than a plain node (""
/// for other nodes).
std::string buttonName(const Node& node) {
    if (!node.handlerName().empty()) return std::string(node.handlerName());
    if (!dynamic_cast<const Button*>(&node) && !dynamic_cast<const MenuItem*>(&node) &&
        !dynamic_cast<const TapArea*>(&node))
        return {};
    for (const Node* holder = node.parent(); holder; holder = holder->parent()) {
        if (typeid(*holder) != typeid(Node)) return "tap in " + ScreensOpened::nameOf(*holder);
    }
    return "tap";
}

/// The buttons that a player can reach, by name, each with the topmost of that name within reach, which a press
/// touches; the first row of each list, which he touches as one; and each list whose rows go on beyond its view, which
/// he scrolls.
std::map<std::string, const Node*> buttonsOnScreen(const Driver& driver) {
    std::map<std::string, const Node*> buttons;
    for (const Ref<Node>& node : driver.tree()) {
        if (!node->isEnabled() || !isWithinReach(*node)) continue;
        if (std::string name = buttonName(*node); !name.empty()) buttons[std::move(name)] = node.get();
    }
    const std::vector<const Node*> rows = firstRows(driver);
    for (std::size_t list = 0; list < rows.size(); ++list) buttons[fmt::format("{}{}", kRowOfList, list)] = rows[list];
    const std::vector<const Node*> lists = listsToScroll(driver);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        buttons[fmt::format("{}{}", kScrollOfList, list)] = lists[list];
    }
    return buttons;
}

/// The buttons that came with what a press opened: those whose pressed node is new, so that a panel's help or close
/// counts though the screen beneath has a button of the same handler.
std::set<std::string> buttonsThatCame(const std::map<std::string, const Node*>& before,
                                      const std::map<std::string, const Node*>& after) {
    std::set<std::string> came;
    for (const auto& [name, node] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != node) came.insert(name);
    }
    return came;
}

std::set<const Node*> nodesOnShow(const Driver& driver) {
    std::set<const Node*> nodes;
    for (const Ref<Node>& node : driver.tree()) nodes.insert(node.get());
    return nodes;
}

/// What tells one panel from another: the handlers of the buttons that came with it, and the texts that came, less
/// their figures, which a clock or a count changes. A tab whose buttons share their handlers with another tab's (the
/// sit-and-go matches' and the multi-table ones') is so explored on its own, and a panel that several places open once.
std::set<std::string> panelKey(const Driver& driver, const std::set<const Node*>& nodesBefore,
                               const std::set<std::string>& buttons) {
    std::set<std::string> key = buttons;
    for (const Ref<Node>& node : driver.tree()) {
        if (nodesBefore.contains(node.get())) continue;
        std::string text(node->shownText());
        std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
        if (!text.empty()) key.insert("text " + text);
    }
    return key;
}

bool canPress(const Driver& driver, const std::string& button) {
    return buttonsOnScreen(driver).contains(button);
}

/// The buttons that, pressed, open the keyboard on a field of their own and bring no screen (a label made to look
/// like a field, which lends the one hidden field), as the walk has found them: by the class of their screen and their
/// name.
std::set<std::string>& fieldButtons() {
    static std::set<std::string> buttons;
    return buttons;
}

std::string fieldKey(const Node& button, const std::string& name) {
    for (const Node* holder = button.parent(); holder; holder = holder->parent()) {
        if (dynamic_cast<const Screen*>(holder)) return ScreensOpened::nameOf(*holder) + " " + name;
    }
    return name;
}

bool isFieldOfABox(const Driver& driver, const Keyboard::Client* field) {
    return std::ranges::any_of(driver.tree(), [field](const Ref<Node>& node) {
        const auto* box = dynamic_cast<const EditBox*>(node.get());
        return box && box->field() == field;
    });
}

/// Whether the node or any below it shows a text, as a field's button does once something has been typed into it.
bool showsText(const Driver& driver, const Node& button) {
    return std::ranges::any_of(driver.tree(), [&button](const Ref<Node>& node) {
        if (node->shownText().empty()) return false;
        for (const Node* above = node.get(); above; above = above->parent()) {
            if (above == &button) return true;
        }
        return false;
    });
}

constexpr std::string_view kDigits = "13800138000138001380013800";
constexpr std::size_t kFewDigits = 6;

/// What a field takes: as many digits as it declares that it takes (a phone number's eleven), six in one that hides
/// what is typed (a password), which fit a field of any kind, and in one that declares neither a name in Chinese
/// characters, which the forms that ask for a name, an address or a wish want and any other text line takes.
std::string_view textFor(const TextField& field) {
    constexpr std::string_view kName = "张三丰";
    if (field.maxLength() != std::string::npos) return kDigits.substr(0, field.maxLength());
    return field.isSecret() ? kDigits.substr(0, kFewDigits) : kName;
}

/// What a player types before he presses a button, a key a frame, in frames of their own before the press: into each
/// empty edit box within reach what it takes (`textFor`), and Enter, which only ends an edit box's editing, as a tap
/// elsewhere does; and into each field that a button of the screen lends (`fieldButtons`) and that shows nothing
/// typed, but for the button to be pressed, by pressing its button, typing what the field takes and Enter, and should
/// the screen refuse a name there (an amount's field), six digits. A line that is being edited when he comes to it,
/// whose keyboard opened with it (a chat line), takes its text without Enter, which would send the line and take it
/// away with what he meant to press; the rest is then left alone, since opening another keyboard would end the line's
/// editing too.
void typeIntoEditBoxes(Driver& driver, std::string_view pressing) {
    Keyboard& keyboard = Keyboard::shared();
    const auto typeKeys = [&keyboard](std::string_view keys) {
        for (std::size_t key = 0, length = 1; key < keys.size(); key += length) {
            // A key is a character, of however many bytes.
            for (length = 1; key + length < keys.size() && (keys[key + length] & 0xC0) == 0x80;) ++length;
            runFrame([&] { keyboard.typed(keys.substr(key, length)); });
        }
    };
    std::vector<Ref<EditBox>> boxes;
    for (const Ref<Node>& node : driver.tree()) {
        if (auto* box = dynamic_cast<EditBox*>(node.get()); box && box->isEnabled() && isWithinReach(*box)) {
            boxes.emplace_back(box);
        }
    }
    const auto isBoxs = [&](const Keyboard::Client* field) {
        return std::ranges::any_of(boxes, [field](const Ref<EditBox>& box) { return box->field() == field; });
    };
    if (auto* line = dynamic_cast<TextField*>(keyboard.client()); line && !isBoxs(line)) {
        if (line->value().empty()) typeKeys(textFor(*line));
        return;
    }
    for (const Ref<EditBox>& box : boxes) {
        if (!box->isOnStage() || !box->value().empty()) continue;
        runFrame([&] { box->field()->openKeyboard(); });
        typeKeys(textFor(*box->field()));
        typeKeys("\n");
    }
    std::vector<std::string> fields;
    for (const auto& [name, button] : buttonsOnScreen(driver)) {
        if (name != pressing && fieldButtons().contains(fieldKey(*button, name))) fields.push_back(name);
    }
    for (const std::string& name : fields) {
        const auto fill = [&](bool withDigits) {
            const auto buttons = buttonsOnScreen(driver);
            const auto button = buttons.find(name);
            if (button == buttons.end() || showsText(driver, *button->second)) return false;
            runFrame([&] { driver.touch(button->second->worldBox().center()); });
            const auto* field = dynamic_cast<const TextField*>(keyboard.client());
            if (!field || isBoxs(field)) return false;
            typeKeys(withDigits ? kDigits.substr(0, kFewDigits) : textFor(*field));
            typeKeys("\n");
            runFrame();
            return true;
        };
        if (fill(false)) fill(true);
    }
}

void press(Driver& driver, const std::string& button) {
    driver.touch(buttonsOnScreen(driver).at(button)->worldBox().center());
}

/// Scrolls a list as a finger does, by a drag across most of its view from near its end towards its start, which
/// brings rows from beyond its view, and waits in frames of their own until the list has come to rest.
void scroll(Driver& driver, const std::string& button) {
    constexpr float kMargin = 0.1f;
    constexpr int kMostFrames = 120;
    Ref<ScrollView> list;
    for (Node* above = buttonsOnScreen(driver).at(button)->parent(); above && !list; above = above->parent()) {
        list = dynamic_cast<ScrollView*>(above);
    }
    const Rect view = list->worldBox().intersection(Rect::of({}, Director::shared().designSize()));
    const Point centre = view.center();
    const bool isAcross = runsAcross(*list);
    const Point from = isAcross ? Point{view.right() - view.width * kMargin, centre.y}
                                : Point{centre.x, view.y + view.height * kMargin};
    const Point to =
        isAcross ? Point{view.x + view.width * kMargin, centre.y} : Point{centre.x, view.top() - view.height * kMargin};
    runFrame([&] { driver.drag(from, to); });
    for (int frame = 0; frame < kMostFrames && list->isMoving(); ++frame) runFrame();
    runFrame();
}

/// The screens on show, each by its node: a press that brings one has opened something, though it may have closed
/// as many nodes as it brought, as the table's menu does when it gives way to a panel.
std::set<const Node*> screensOnShow(const Driver& driver) {
    std::set<const Node*> screens;
    for (const Ref<Node>& node : driver.tree()) {
        if (dynamic_cast<const Screen*>(node.get())) screens.insert(node.get());
    }
    return screens;
}

/// Whether what is on show now holds more nodes than before, or a screen that was not there.
bool hasOpened(const Driver& driver, std::size_t nodesBefore, const std::set<const Node*>& screensBefore) {
    if (driver.tree().size() > nodesBefore) return true;
    return !std::ranges::includes(screensBefore, screensOnShow(driver));
}

/// What a place needs of the world, for the buttons that only such a player sees: none, a club of which he is the
/// head, or at the table (the place is then the table) none at the full table, where he watches, a seat with a
/// stack short of the most that he may carry, or a seat at a blood table.
enum class Setup { None, OwnClub, Watching, ShortStacked, BloodTable };

/// How to reach a panel or a scene afresh: from a place, open a screen that no button reaches if there is one, then
/// press buttons in turn.
struct Way {
    Place place;
    std::string screen;
    std::vector<std::string> presses;
    SceneType scene;  // Where the presses end.
    Setup setup = Setup::None;

    std::string name() const {
        std::vector<std::string> steps;
        if (setup == Setup::OwnClub) steps.emplace_back("(own club)");
        if (place == Place::MatchTable) steps.emplace_back("(match table)");
        if (setup == Setup::Watching) steps.emplace_back("(watching)");
        if (setup == Setup::ShortStacked) steps.emplace_back("(short stack)");
        if (setup == Setup::BloodTable) steps.emplace_back("(blood table)");
        if (!screen.empty()) steps.push_back(screen);
        steps.insert(steps.end(), presses.begin(), presses.end());
        return fmt::format("{}", fmt::join(steps, " > "));
    }
};

bool isIn(SceneType scene) {
    return currentScene() == scene && isLoginServerConnected();
}

/// Until the loading scene, if one came, has given way.
void settle() {
    for (int frame = 0; frame < 100 && currentScene() == SceneType::Loading; ++frame) runFrame();
}

/// What the frames of an opening cost: the longest whole frame, and the most of the game thread's processor time in
/// any of them, which need not be the longest's.
struct Opening {
    FrameCost longest{};
    double mostGameCpuMilliseconds = 0;
};

/// Every screen that the walk of the panels has shown, so that a screen that no press reaches is named.
ScreensOpened& screensOfTheWalk() {
    static ScreensOpened screens;
    return screens;
}

/// The opening and the ten frames after it. A window that waits for its pictures (the slot machine's) comes some frames
/// later, and the ten frames count from the one that it came in.
Opening openAndTime(const std::function<void()>& open) {
    constexpr int kFramesAfter = 10;
    const auto nodes = [] {
        screensOfTheWalk().look(runningGame().driver);
        return runningGame().driver.tree().size();
    };
    std::size_t before = nodes();
    Opening opening{runFrame(open)};
    opening.mostGameCpuMilliseconds = opening.longest.gameCpuMilliseconds;
    bool hasArrived = nodes() > before;
    for (int left = kFramesAfter; left > 0; --left) {
        before = nodes();
        const FrameCost frame = runFrame();
        if (frame.wholeMilliseconds > opening.longest.wholeMilliseconds) opening.longest = frame;
        opening.mostGameCpuMilliseconds = std::max(opening.mostGameCpuMilliseconds, frame.gameCpuMilliseconds);
        if (!hasArrived && nodes() > before) {
            hasArrived = true;
            left = kFramesAfter + 1;
        }
    }
    return opening;
}

Opening pressAndTime(Driver& driver, const std::string& button) {
    return openAndTime([&] { press(driver, button); });
}

/// Logs in afresh at the way's place, with the world as its setup wants it: his bag, the clubs and the hall as they
/// begin (a press before may have spent the room card on a password room), and for a club of his own the one with
/// join requests waiting handed over to him. The player is the same on every way: a platform VIP with a charm item.
void startOver(RunningGame& game, const Way& way) {
    const standin::Player asHeBegins;
    standin::Player& player = game.servers.player();
    player.bag = asHeBegins.bag;
    player.lifetimes = asHeBegins.lifetimes;
    // A member of the platform's VIP, with the master score of matches won that the exchange's phone credit asks and
    // a head frame from the charm exchange that has a month to run, so that the buttons for such a player open what
    // they open.
    game.java.setOwnVip(true);
    constexpr std::uint32_t kMasterScore = 25'000;
    player.points = kMasterScore;
    constexpr std::int64_t kMonth = 30 * 24 * 3600;
    player.headFrameUntil = static_cast<std::uint32_t>(Clock::unixSeconds() + kMonth);
    standin::Clubs& clubs = game.servers.clubs();
    clubs = standin::Clubs();
    // The hall keeps the last way of showing its rooms for the rest of the run; a press of its switch before would
    // hide the list's own buttons, the password room's among them, from every later way.
    CGameHallPlayLayer::defalutModeType = enumGameHallModeType::List;
    if (way.setup == Setup::OwnClub) {
        const auto waiting =
            std::ranges::find_if(clubs.all(), [](const auto& club) { return !club.applicants.empty(); });
        clubs.makeHead(waiting == clubs.all().end() ? clubs.all().front().id : waiting->id,
                       game.servers.player().charID);
    }
    if (way.setup == Setup::Watching) {
        game.startOverAt(Place::Table);
        SendRoomServerData(Proto::stUserStandUp());
        game.waitFor("his standing up", [] { return !clientState().getSelfPlayer(); });
        return game.driver.step(1);
    }
    if (way.setup == Setup::ShortStacked || way.setup == Setup::BloodTable) {
        // The full table was prepared before the walk, for its first hand; quick start leads to the table prepared
        // last from then on, so each of these is prepared once, when its way is first gone, and comes after the rest.
        static Setup prepared = Setup::None;
        if (std::exchange(prepared, way.setup) != way.setup) {
            constexpr standin::Chips kStack = 10'000'000, kShortStack = 1'000;
            standin::TableSetup setup{.capacity = 9, .playerSeat = 1, .playerStack = kShortStack};
            if (way.setup == Setup::BloodTable) {
                setup.kind = standin::RoomKind::Blood;
                setup.playerStack = kStack;
            }
            for (int seat = 2; seat <= setup.capacity; ++seat) {
                setup.opponents.push_back({.seat = static_cast<standin::SeatID>(seat), .stack = kStack});
            }
            game.servers.room().prepare(std::move(setup));
        }
        game.startOverAt(Place::Table);
        return game.driver.step(1);
    }
    game.startOverAt(way.place);
}

/// Starts afresh and goes the way again; false when a button is gone or the way ends elsewhere. Gives the frames of
/// the screen that opens first, the buttons that came with it and what tells it from other panels.
bool goAgain(RunningGame& game, const Way& way, Opening* screenOpening = nullptr,
             std::set<std::string>* screenButtons = nullptr, std::set<std::string>* screenKey = nullptr) {
    startOver(game, way);
    runFrame();
    if (!way.screen.empty()) {
        const std::size_t nodesBefore = game.driver.tree().size();
        const std::set<const Node*> screensBefore = screensOnShow(game.driver);
        const auto buttonsBefore = buttonsOnScreen(game.driver);
        const std::set<const Node*> shownBefore = nodesOnShow(game.driver);
        const Scene* sceneBefore = Director::shared().runningScene();
        const Opening opening = openAndTime([&] { ScreenTable::shared().open(way.screen); });
        if (Director::shared().runningScene() != sceneBefore) {
            // A scene of its own, not a panel: starting over needs one of the game's scenes.
            SceneManager::sharedSceneManager()->changeScene(way.scene);
            runFrame();
            return false;
        }
        if (!hasOpened(game.driver, nodesBefore, screensBefore)) return false;
        if (screenOpening) *screenOpening = opening;
        const std::set<std::string> came = buttonsThatCame(buttonsBefore, buttonsOnScreen(game.driver));
        if (screenKey) *screenKey = panelKey(game.driver, shownBefore, came);
        if (screenButtons) *screenButtons = came;
    }
    for (const std::string& button : way.presses) {
        typeIntoEditBoxes(game.driver, button);
        if (!canPress(game.driver, button)) return false;
        if (button.starts_with(kScrollOfList)) {
            scroll(game.driver, button);
        } else {
            pressAndTime(game.driver, button);
        }
        settle();
    }
    return isIn(way.scene);
}

/// Presses every button of the menu, the hall and the table, and of each screen that no button reaches (opened over
/// the menu), and then every button of each panel that opens, down to panels three deep, and times the frames in which
/// something opens. A button that leads to another scene is followed, and that scene's buttons are pressed in turn.
/// Every press that opens something is timed; the count of panels is of those that differ (`panelKey`), less the
/// selections of rows and the tabs, and less what the buttons beside a list open again once a row is selected.
void openingAPanel(benchmark::State& state) {
    constexpr std::size_t kDeepest = 3;
    // A list that gives more rows as it is scrolled has no end.
    constexpr std::ptrdiff_t kMostScrolls = 10;
    struct Opened {
        Way way;
        std::set<std::string> buttons;  // Those that came with it.
        std::size_t depth = 0;          // Panels on the way from its place, a row's selection not counted.
        std::string unselected;         // For a row's selection, the name of the way without it.
    };
    RunningGame& game = runningGame();
    std::pair<double, std::string> slowest;
    FrameCost slowestCost{};
    std::pair<double, std::string> busiestGameThread;
    // The whole time, then the processor time of the game thread and of every thread in that frame, and the most of
    // the game thread's in any frame of the opening.
    const auto note = [&](const Opening& opening, const std::string& name, bool isNewPanel) {
        const FrameCost& cost = opening.longest;
        if (cost.wholeMilliseconds > slowest.first) {
            slowest = {cost.wholeMilliseconds, name};
            slowestCost = cost;
        }
        if (opening.mostGameCpuMilliseconds > busiestGameThread.first) {
            busiestGameThread = {opening.mostGameCpuMilliseconds, name};
        }
        if (getenv("VEZIV_PANELS")) {
            fmt::print(stderr, "{:6.1f} {:5.1f} {:6.1f} {:5.1f} {}{}\n", cost.wholeMilliseconds,
                       cost.gameCpuMilliseconds, cost.processCpuMilliseconds, opening.mostGameCpuMilliseconds,
                       isNewPanel ? "" : "(again) ", name);
        }
    };
    std::set<std::set<std::string>> explored;  // The same panel may open from several places.
    std::set<SceneType> scenes{SceneType::MainMenu, SceneType::MainHall, SceneType::Table};
    std::deque<Way> roots{
        {Place::MainMenu, {}, {}, SceneType::MainMenu}, {Place::Hall, {}, {}, SceneType::MainHall},
        {Place::Table, {}, {}, SceneType::Table},       {Place::ClubHall, {}, {}, SceneType::ClubHall, Setup::OwnClub},
        {Place::MatchTable, {}, {}, SceneType::Table},  {Place::Table, {}, {}, SceneType::Table, Setup::Watching}};
    // A table prepared for a way is where every later quick start leads: these come last, one after the other.
    std::deque<Setup> preparedTables{Setup::ShortStacked, Setup::BloodTable};
    // A hand played to its end first, so that the hand history opens with its picture, as after any hand of a
    // player's; the history is kept over the logins afresh that each press starts with.
    const auto isPlaying = std::make_shared<bool>(true);
    // The live dealer hosts the plain rooms of the full table's type and blind, so that the full table, the one where
    // he watches and the short-stacked one have her figure to touch; a match's table and a blood table have none.
    const standin::TableSetup plainTable;
    game.servers.dealerRooms() = {plainTable.type, plainTable.smallBlind};
    game.startOverAt(Place::Table);
    game.driver.beforeEachFrame([&game, isPlaying] {
        if (*isPlaying && game.servers.table() && game.table().isPlayersTurn()) SendRoomServerData(Proto::stCallC());
    });
    playHands(game, 1);
    game.waitFor("the hand's picture", [] { return !clientState().battleHistory().empty(); });
    *isPlaying = false;
    game.startOverAt(Place::MainMenu);  // The routes fill the table of screens at launch.
    for (const std::string& screen : ScreenTable::shared().names()) {
        roots.push_back({Place::MainMenu, screen, {}, SceneType::MainMenu});
    }
    std::set<std::set<std::string>> panels;   // What tells each panel counted from the others.
    std::set<std::string> pressesThatOpened;  // By the way's name and the button, for the presses after a selection.
    int pressesTimed = 0;
    int scrolls = 0;  // Not timed.
    std::vector<std::string> scrollsThatPressed;
    for (; !roots.empty(); roots.pop_front()) {
        const Way& root = roots.front();
        Opening opening;
        std::set<std::string> buttons;
        std::set<std::string> screenKey;
        if (!goAgain(game, root, &opening, &buttons, &screenKey)) continue;
        if (root.screen.empty()) {
            buttons = buttonsThatCame({}, buttonsOnScreen(game.driver));
        } else {
            ++pressesTimed;
            note(opening, root.name(), panels.insert(std::move(screenKey)).second);
        }
        std::deque<Opened> toExplore{{root, std::move(buttons)}};
        for (; !toExplore.empty(); toExplore.pop_front()) {
            const Opened& parent = toExplore.front();
            // A button found to lend a field has the buttons of its panel that opened nothing before it pressed again,
            // with the field filled (a form's submit).
            std::vector<std::string> pending(parent.buttons.begin(), parent.buttons.end());
            std::vector<std::string> openedNothing;
            for (std::size_t next = 0; next < pending.size(); ++next) {
                const std::string button = pending[next];
                if (!goAgain(game, parent.way)) continue;
                // What is before the press is what shows once he has typed. Should the typing have taken the button
                // away, the way is gone again and the button pressed with nothing typed.
                typeIntoEditBoxes(game.driver, button);
                if (!canPress(game.driver, button) && !(goAgain(game, parent.way) && canPress(game.driver, button))) {
                    continue;
                }
                const std::size_t nodesBefore = game.driver.tree().size();
                const std::set<const Node*> shownBefore = nodesOnShow(game.driver);
                const std::set<const Node*> screensBefore = screensOnShow(game.driver);
                const auto buttonsBefore = buttonsOnScreen(game.driver);
                const std::string field = fieldKey(*buttonsBefore.at(button), button);
                const Keyboard::Client* editingBefore = Keyboard::shared().client();
                const bool isScroll = button.starts_with(kScrollOfList);
                Opening longest;
                if (isScroll) {
                    ++scrolls;
                    if (getenv("VEZIV_PANELS"))
                        fmt::print(stderr, "{:27}scrolled: {} > {}\n", "", parent.way.name(), button);
                    scroll(game.driver, button);
                } else {
                    longest = pressAndTime(game.driver, button);
                }
                const std::set<const Node*> shownAfter = nodesOnShow(game.driver);

                Opened opened{parent.way, {}, parent.depth + 1};
                opened.way.presses.push_back(button);
                if (!isIn(root.scene)) {
                    if (isScroll) scrollsThatPressed.push_back(opened.way.name());
                    settle();
                    if (isLoginServerConnected() && scenes.insert(currentScene()).second) {
                        opened.way.scene = currentScene();
                        roots.push_back(opened.way);
                    }
                    continue;
                }
                opened.buttons = buttonsThatCame(buttonsBefore, buttonsOnScreen(game.driver));
                if (isScroll && !std::ranges::includes(screensBefore, screensOnShow(game.driver))) {
                    // A drag taken for a tap, by a row or by what lies under a list: what it opened would go untimed.
                    scrollsThatPressed.push_back(opened.way.name());
                }
                if (isScroll) {
                    // Not a panel's opening, and not timed as one. What came into view is pressed at the same depth,
                    // but only the buttons of names that were out of reach before it, as a row of another kind has (a
                    // row with the buttons of the rows before does what they do), and the next scroll.
                    std::erase_if(opened.buttons, [&](const std::string& name) {
                        return !name.starts_with(kScrollOfList) && buttonsBefore.contains(name);
                    });
                    opened.depth = parent.depth;
                    std::set<std::string> key{"scrolled in " + opened.way.name()};
                    key.merge(panelKey(game.driver, shownBefore, opened.buttons));
                    const auto scrolls = std::ranges::count_if(
                        opened.way.presses, [](const std::string& press) { return press.starts_with(kScrollOfList); });
                    if (!opened.buttons.empty() && scrolls <= kMostScrolls && explored.insert(key).second) {
                        toExplore.push_back(std::move(opened));
                    }
                    continue;
                }
                // A tab opens nothing but brings buttons of its own (the hall's tiers, the tournament hall's
                // sit-and-go matches), and closes no screen as a close does: its buttons are pressed too, and the
                // tab is not counted as a panel.
                // A row touched that brings no screen and no button has been selected, perhaps with a mark, and
                // the buttons beside the list act on it (a club's gifts, assets and donations): they are pressed
                // again after it, as the same panel's.
                std::set<std::string> key;
                const bool hasOpenedSomething = hasOpened(game.driver, nodesBefore, screensBefore);
                const bool bringsNoScreen = screensOnShow(game.driver) == screensBefore;
                const bool isSelection = button.starts_with(kRowOfList) && opened.buttons.empty() && bringsNoScreen;
                // A tab gives way to the tab before: what showed there is gone, and no screen came.
                const bool isTab =
                    bringsNoScreen && !std::ranges::includes(shownAfter, shownBefore) && !opened.buttons.empty();
                key = panelKey(game.driver, shownBefore, opened.buttons);
                if (const Keyboard::Client* editing = Keyboard::shared().client();
                    editing && editing != editingBefore && bringsNoScreen && !isFieldOfABox(game.driver, editing) &&
                    fieldButtons().insert(field).second) {
                    pending.insert(pending.end(), openedNothing.begin(), openedNothing.end());
                    openedNothing.clear();
                }
                if (!hasOpenedSomething && !isSelection && !fieldButtons().contains(field)) {
                    openedNothing.push_back(button);
                }
                if (hasOpenedSomething) {
                    ++pressesTimed;
                    // Pressed again once a row is selected, a button counts only where it opened nothing before.
                    const bool isAgain =
                        !parent.unselected.empty() && pressesThatOpened.contains(parent.unselected + " > " + button);
                    if (parent.unselected.empty()) pressesThatOpened.insert(parent.way.name() + " > " + button);
                    note(longest, opened.way.name(), !isSelection && !isTab && !isAgain && panels.insert(key).second);
                }
                if (isSelection) {
                    std::ranges::copy_if(parent.buttons, std::inserter(opened.buttons, opened.buttons.end()),
                                         [](const std::string& name) { return !name.starts_with(kRowOfList); });
                    opened.depth = parent.depth;
                    opened.unselected = parent.way.name();
                    key = {"selected in " + parent.way.name()};
                    key.merge(panelKey(game.driver, shownBefore, opened.buttons));
                } else if (!hasOpenedSomething && (opened.buttons.empty() || !bringsNoScreen)) {
                    continue;
                }
                if (!opened.buttons.empty() && opened.depth < kDeepest && explored.insert(key).second) {
                    toExplore.push_back(std::move(opened));
                }
            }
        }
        if (roots.size() == 1 && !preparedTables.empty()) {
            roots.push_back({Place::Table, {}, {}, SceneType::Table, preparedTables.front()});
            preparedTables.pop_front();
        }
    }
    if (pressesTimed == 0) throw std::runtime_error("no button opened a panel, so nothing was measured");
    if (!scrollsThatPressed.empty()) {
        throw std::runtime_error(
            fmt::format("a scroll opened a screen, as a press would: {}", fmt::join(scrollsThatPressed, ", ")));
    }
    state.SetLabel(slowest.second);
    state.counters["panels"] = panels.size();
    state.counters["presses_timed"] = pressesTimed;
    state.counters["scrolls"] = scrolls;
    state.counters["scenes"] = scenes.size();
    reportCpuOf(state, "longest", slowestCost);
    state.counters["most_game_cpu_ms"] = busiestGameThread.first;
    const std::vector<std::string> neverShown = screensOfTheWalk().neverOpened();
    state.counters["screens_shown"] = ScreensOpened::all().size() - neverShown.size();
    if (getenv("VEZIV_PANELS")) {
        fmt::print(stderr, "the game thread's busiest: {}\n", busiestGameThread.second);
        fmt::print(stderr, "never shown: {}\n", fmt::join(neverShown, ", "));
    }
    report(state, "longest_ms", slowest.first, kPanelMilliseconds);
}

/// The walk in the build of a channel that alone leads to some screen (a phone account's main menu lists the big
/// winners, whose profiles open). The game reads its channel at launch and keeps it, so this needs a process of its
/// own, as scripts/bench gives every benchmark.
void openingAPanelIn(benchmark::State& state, ChannelType channel) {
    Settings::shared()->channelType = channel;
    openingAPanel(state);
    if (ChannelManager::getIntance()->getType() != channel) {
        throw std::runtime_error("the game was launched in another channel: run this walk in a process of its own");
    }
}

/// Of nine frames in ten: in a few something does happen, such as a heartbeat or a poll.
void idleAllocations(benchmark::State& state) {
    for (const auto& [place, name] :
         {std::pair{Place::MainMenu, "menu"}, {Place::Hall, "hall"}, {Place::Table, "table"}}) {
        runningGame().startOverAt(place);
        runningGame().driver.step(3);
        std::vector<double> allocations;
        for (int frame = 0; frame < 200; ++frame) allocations.push_back(runFrame().allocations);
        std::ranges::sort(allocations);
        state.counters[std::string(name) + "_busy_frames"] = allocations.size() - std::ranges::count(allocations, 0);
        report(state, name, allocations[allocations.size() * 9 / 10], 0);
    }
    // While the bubbles, the emoticons and the props of a lively table play out, once nothing more is said. A prop
    // makes its pieces and their animations as it is thrown, so its frames in the air and at the target make nothing.
    // The frames of the talk are drawn as a player's are, so that what each line brings is drawn first in its own.
    bool quiet = false;
    keepTableBusy(runningGame(), &quiet);
    for (int frame = 0; frame < 3 * 26; ++frame) runFrame();
    quiet = true;
    std::vector<double> allocations;
    for (int frame = 0; frame < 80; ++frame) allocations.push_back(runFrame().allocations);
    std::ranges::sort(allocations);
    state.counters["table_talking_busy_frames"] = allocations.size() - std::ranges::count(allocations, 0);
    report(state, "table_talking", allocations[allocations.size() * 9 / 10], 0);
}

void actionMessageAllocations(benchmark::State& state) {
    struct Witness : EventObserver {
        std::optional<std::uint64_t> atFirstEvent;
        void onEventDone(Event, const EventData&) override {
            atFirstEvent = atFirstEvent.value_or(Allocations::count());
        }
    } witness;
    witness.setEventPriority(-1);
    EventManager::sharedEventManager()->addObserver(&witness);

    RunningGame& game = runningGame();
    game.startOverAt(Place::Table);
    game.driver.step(2);
    Proto::stCall call;
    call.roomID = game.table().room().id;
    call.seatID = 2;
    game.servers.room().send(call);
    game.driver.runHooks();

    witness.atFirstEvent.reset();
    const std::uint64_t before = Allocations::count();
    Director::shared().update(0);
    report(state, "allocations", witness.atFirstEvent.value() - before, 0);
}

/// What the frames add to a frame of the main menu, the read included, for each of them.
void receivedFrame(benchmark::State& state) {
    constexpr int kRounds = 301;
    RunningGame& game = runningGame();
    game.startOverAt(Place::MainMenu);
    const auto updateAfter = [&](int count) {
        const auto writer = std::make_unique<FrameWriter>();
        for (int i = 0; i < count; ++i) writer->append(Proto::bytesOf(Proto::stAutoPlay()));
        std::vector<double> times;
        for (int round = 0; round < kRounds; ++round) {
            if (count > 0) game.servers.login().sendRaw(writer->queued());
            game.driver.runHooks();
            times.push_back(1000 * millisecondsOf([] { Director::shared().update(0); }));
        }
        return median(times);
    };
    const double empty = updateAfter(0);
    struct Counter : EventObserver {
        int events = 0;
        void onEventDone(Event id, const EventData&) override { events += id == Event::AutoPlayBegan; }
    } counter;
    EventManager::sharedEventManager()->addObserver(&counter);
    report(state, "us_of_10", (updateAfter(10) - empty) / 10, 1);
    report(state, "us_of_3000", (updateAfter(3000) - empty) / 3000, 1);
    report(state, "missing_events", kRounds * (10 + 3000) - counter.events, 0);
}

void firstFrame(benchmark::State& state) {
    std::vector<double> times;
    int failedStarts = 0;
    for (int run = 0; run < 9; ++run) {
        std::optional<ChildProcess> game;
        times.push_back(millisecondsOf([&] {
            game.emplace(std::vector<std::string>{TestWorld::buildFolder() + "/veziv", "--headless", "--drive",
                                                  "--data-dir", Files::writableFolder()});
            game->writeLine("step 0");
            if (game->readLine().find("true") == std::string::npos) ++failedStarts;
        }));
        game->wait();
    }
    report(state, "failedStarts", failedStarts, 0);
    report(state, "ms", median(times), 300);
}

double residentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

/// A place that a trip goes to from the main menu and comes back from.
struct Stop {
    std::string name;
    std::function<void(RunningGame&)> enter;
};

/// Until the running scene and the number of nodes on show have held for `seconds` of game time: a hall's cards, a
/// list's rows or a window that waits for its pictures have come within one.
void waitUntilSettled(RunningGame& game, double seconds = 1) {
    const int framesHeld = static_cast<int>(std::lround(seconds / Director::shared().frameInterval()));
    SceneType scene = SceneType::None;
    std::size_t nodes = 0;
    int held = 0;
    game.waitFor(
        "the place to settle",
        [&] {
            const std::size_t nodesNow = game.driver.tree().size();
            held = scene == currentScene() && nodes == nodesNow ? held + 1 : 0;
            scene = currentScene();
            nodes = nodesNow;
            return held >= framesHeld;
        },
        seconds + 60);
}

/// Changes to the scene of `type`. One that gives way by itself (the logo to the splash) leads on as at the start of
/// the game, so it is followed until a scene holds for longer than the splash lasts.
void enterScene(RunningGame& game, SceneType type) {
    constexpr double kLongestOwnWay = 10;
    SceneManager::sharedSceneManager()->changeScene(type);
    waitUntilSettled(game);
    if (currentScene() != type) waitUntilSettled(game, kLongestOwnWay);
}

/// To the main menu, made anew, while the player is still logged in, or after logging in afresh.
void backToMenu(RunningGame& game) {
    if (isLoginServerConnected()) {
        if (currentScene() == SceneType::MainMenu) {
            SceneManager::sharedSceneManager()->reloadScene();
            game.driver.step(1);
        } else {
            game.goOnTo(Place::MainMenu);
        }
    }
    if (!game.isAt(Place::MainMenu)) game.startOverAt(Place::MainMenu);
}

/// Every scene of the scene table and every screen of the table of screens, opened over the main menu, so that a
/// scene or a screen added later is among them. A scene is entered as its buttons enter it, by changing to it, but for
/// the table, which wants a room first and is entered by sitting down at a full one. One that gives way by itself
/// (the logo) is measured where it leads; the loading scene, changed to with no room asked for, is measured as it
/// waits. The table of screens is filled with the routes.
const std::vector<Stop>& everyStop() {
    static const std::vector<Stop> stops = [] {
        std::vector<Stop> all;
        for (const SceneType type : sceneTypes()) {
            if (type == SceneType::Table) {
                all.push_back({"table", [](RunningGame& game) { game.goOnTo(Place::Table); }});
                continue;
            }
            all.push_back({std::string(sceneName(type)), [type](RunningGame& game) { enterScene(game, type); }});
        }
        if (ScreenTable::shared().names().empty()) fillRoutes();
        for (const std::string& screen : ScreenTable::shared().names()) {
            all.push_back({screen, [screen](RunningGame& game) {
                               ScreenTable::shared().open(screen);
                               waitUntilSettled(game);
                           }});
        }
        return all;
    }();
    return stops;
}

/// Above an empty window, after the hands or a few seconds there. Pictures take their memory when they are first drawn.
/// A drawn frame is finished, as a window's swap has the software rasteriser do: unfinished, it bins every frame
/// drawn since the last read-back into one scene, tens of megabytes that a shown game never holds.
void reportResident(benchmark::State& state, const std::function<void()>& getThere) {
    runFrame();
    const double emptyWindow = residentMegabytes();
    runningGame().driver.beforeEachFrame([frame = 0]() mutable {
        if (++frame % 10 != 0) return;
        Director::shared().draw();
        glFinish();
    });
    getThere();
    report(state, "MB", residentMegabytes() - emptyWindow, 128);
}

void residentAtTable(benchmark::State& state) {
    reportResident(state, [] { playHands(playAtFullTable(), 3); });
}

void residentAt(benchmark::State& state, const Stop& stop) {
    reportResident(state, [&] {
        runningGame().startOverAt(Place::MainMenu);
        stop.enter(runningGame());
        runningGame().driver.step(3);
    });
    state.SetLabel(std::string(sceneName(currentScene())));
}

/// Reports by how many per cent the live heap, the nodes and the textures grow over `work`, after `warmUp`.
void reportGrowth(benchmark::State& state, const std::function<void()>& warmUp, const std::function<void()>& work) {
    const auto census = [] {
        standin::Servers& servers = runningGame().servers;
        for (standin::TcpServer* server : std::array<standin::TcpServer*, 2>{&servers.login(), &servers.room()}) {
            server->requests().clear();
            server->sent().clear();
        }
        servers.web().clearRequests();
        runningGame().audio.effects = std::vector<std::string>();  // Gives its memory back too.
        runningGame().java.forgetCalls();
        // Pictures go to GL a share of each frame that is drawn, and the frames of the hands and the trips draw
        // nothing, so a sheet decoded after the login would still wait here: the count whose frame sent its first
        // share would meet GL's whole texture beside the decoded copy, 14 MB each for the largest. A game that draws
        // every frame has sent them within a few frames of their loading.
        for (int frame = 0; frame < 60 && TextureUploads::shared().waiting() > 0; ++frame) runFrame();
        // The least of three counts ten frames apart. Now and then one met a block of the window's size, 2.9 MB, that
        // the next did not (a count 4 % above or below the other, once in some ten runs), while a leak is in all.
        std::array<double, 3> least;
        least.fill(std::numeric_limits<double>::max());
        for (int count = 0; count < 3; ++count) {
            for (int frame = 0; frame < 10; ++frame) runFrame();
            const struct mallinfo2 heap = mallinfo2();
            const std::array<double, 3> now{static_cast<double>(heap.uordblks + heap.hblkhd),
                                            static_cast<double>(Census<Node>::count()),
                                            static_cast<double>(Census<Texture>::count())};
            for (std::size_t i = 0; i < now.size(); ++i) least[i] = std::min(least[i], now[i]);
        }
        return least;
    };
    warmUp();
    const auto before = census();
    work();
    const auto after = census();
    const std::array kNames{"heap_%", "nodes_%", "textures_%"};
    for (std::size_t i = 0; i < kNames.size(); ++i) report(state, kNames[i], 100 * (after[i] / before[i] - 1), 1);
}

void growthOverHands(benchmark::State& state) {
    RunningGame& game = playAtFullTable();
    // Both counts are taken at the same point of a hand.
    const auto playUpToNextTurn = [&](int hands) {
        playHands(game, hands);
        game.waitFor(
            "the flop", [&] { return clientState().getGameData()->gameStep == GameStep::Flop; }, 300);
    };
    reportGrowth(
        state, [&] { playUpToNextTurn(99); }, [&] { playUpToNextTurn(900); });
}

/// Every scene of the scene table that no frame ran, by name.
std::vector<std::string_view> scenesNeverRun(const std::set<SceneType>& run) {
    std::vector<std::string_view> missed;
    for (const SceneType type : sceneTypes()) {
        if (!run.contains(type)) missed.push_back(sceneName(type));
    }
    return missed;
}

void growthOverTrips(benchmark::State& state) {
    RunningGame& game = runningGame();
    game.startOverAt(Place::MainMenu);
    std::set<SceneType> scenesRun;
    game.driver.beforeEachFrame([&scenesRun] { scenesRun.insert(currentScene()); });
    const auto travel = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            for (const Stop& stop : everyStop()) {
                stop.enter(game);
                runFrame();
                backToMenu(game);
                runFrame();
            }
        }
    };
    reportGrowth(
        state, [&] { travel(3); }, [&] { travel(100); });
    const std::vector<std::string_view> missed = scenesNeverRun(scenesRun);
    state.SetLabel(fmt::format("{} places; never run: {}", everyStop().size(), fmt::join(missed, ", ")));
    report(state, "scenes_never_run", missed.size(), 0);
}

[[maybe_unused]] const bool kRegistered = [] {
    once("TableFrameAgainstBareGl", [](benchmark::State& state) { againstBareGl(state, playAtFullTable()); });
    once("MatchTableFrameAgainstBareGl", [](benchmark::State& state) { againstBareGl(state, playAtMatchTable()); });
    once("LongestFrameOfAHand", longestFrameOfAHand);
    once("LongestFrameOfAHandBesideWork", longestFrameOfAHandBesideWork);
    once("OpeningAPanel", openingAPanel);
    for (const ChannelType channel : ChannelScreens::channelsNamed()) {
        once(fmt::format("OpeningAPanel/channel:{}", static_cast<int>(channel)),
             [channel](benchmark::State& state) { openingAPanelIn(state, channel); });
    }
    once("IdleAllocations", idleAllocations);
    once("ActionMessageAllocations", actionMessageAllocations);
    once("ReceivedFrame", receivedFrame);
    once("FirstFrame", firstFrame);
    once("ColdStartFrames", coldStartFrames);
    once("FramesAfterAContextLoss", framesAfterAContextLoss);
    once("ResidentAtTable", residentAtTable);
    once("GrowthOverHands", growthOverHands);
    once("GrowthOverTrips", growthOverTrips);
    return true;
}();

}  // namespace

void registerEveryPlace() {
    for (const Stop& stop : everyStop()) {
        if (stop.name == "table") continue;  // ResidentAtTable plays hands there.
        benchmark::RegisterBenchmark(fmt::format("ResidentAt/{}", stop.name).c_str(),
                                     [&stop](benchmark::State& state) {
                                         for (auto _ : state) residentAt(state, stop);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}
