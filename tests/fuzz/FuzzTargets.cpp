#include <fstream>

#include "app/ScreenTable.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "fuzz/FuzzTarget.h"
#include "net/CHttpHandle.h"
#include "net/FrameReader.h"
#include "net/ServerLinks.h"
#include "session/CCommandHandle.h"
#include "session/CConnectSocket.h"
#include "state/config/CTableDataBase.h"
#include "support/RunningGame.h"
#include "support/TestWorld.h"
#include "ui/base/Pictures.h"

namespace {

using Place = RunningGame::Place;
using Seeds = std::vector<std::string>;

constexpr std::string_view kEnvelopeKey = "fuzz key";
/// Inputs pile up in the client, which reaches states that a single one cannot; now and then it starts afresh.
constexpr int kInputsPerSession = 200;

std::unique_ptr<RunningGame> g_game;

RunningGame& game() {
    if (!g_game) {
        Settings::shared()->transportKey = kEnvelopeKey;
        g_game = std::make_unique<RunningGame>();
    }
    return *g_game;
}

/// True when the client has had to go there, rather than being there already.
bool goTo(Place place) {
    static int inputs = 0;
    if (inputs++ % kInputsPerSession != 0) {
        if (game().isAt(place)) return false;
        // An input may have sent the player elsewhere, or put up a window that keeps him from going on.
        try {
            if (isLoginServerConnected()) return game().goOnTo(place), true;
        } catch (const Driver::Error&) {
        }
    }
    game().startOverAt(place);
    return true;
}

RunningGame& gameAt(Place place) {
    goTo(place);
    return game();
}

/// Two frames; after some inputs also the timers and animations of the next seconds, and a drawn frame.
void playOn(std::string_view input) {
    Driver& driver = game().driver;
    driver.step(2 * TestWorld::kFrameSeconds);
    if (BKDRHash(input) % 32 != 0) return;
    driver.step(3);
    driver.picture();
}

Proto::Bytes bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string textOf(Proto::Bytes bytes) {
    return {bytes.begin(), bytes.end()};
}

/// What the stand-in servers send on the way through every place, and over a few hands at a table.
std::vector<standin::Message> traffic() {
    game().startOverAt(Place::MainMenu);
    for (const Place place : RunningGame::kPlaces) {
        game().goOnTo(place);
        game().driver.step(place == Place::Table ? 150 : 5);
    }

    std::vector<standin::Message> messages;
    std::map<std::uint16_t, int> countById;
    for (const standin::Traffic* sent : {&game().servers.login().sent(), &game().servers.room().sent()}) {
        for (const standin::Message& message : sent->all()) {
            if (++countById[Proto::idOf(message).key()] <= 3) messages.push_back(message);
        }
    }
    return messages;
}

Seeds messageSeeds() {
    Seeds seeds;
    for (const standin::Message& message : traffic()) seeds.push_back(textOf(message));
    // Every registered message, also those that the stand-ins never send.
    for (int key = 0; key <= 0xFFFF; ++key) {
        const std::string id{static_cast<char>(key >> 8), static_cast<char>(key)};
        if (!CCommandHandle::sharedCommondHandle()->table().handles(Proto::idOf(bytesOf(id)))) continue;
        for (const char filling : {'\0', '\1', '\xFF'}) seeds.push_back(id + std::string(600, filling));
    }
    return seeds;
}

auto messagesAt(Place place) {
    return [place](std::string_view input) {
        if (input.size() < sizeof(Proto::MessageId)) return;
        gameAt(place);
        CConnectSocket::shared()->onReceiveData(bytesOf(input));
        playOn(input);
    };
}

/// The first byte of a stream says how many bytes come with each read; 0 sends it over the real connection.
Seeds streamSeeds() {
    const auto framed = [](Proto::Bytes payload) {
        const auto writer = std::make_unique<FrameWriter>();
        writer->append(payload);
        return textOf(writer->queued());
    };
    Seeds seeds;
    for (const standin::Message& message : traffic()) {
        const std::vector pair{message, message};
        seeds.push_back('\0' + framed(message));
        seeds.push_back('\7' + framed(FrameWriter::envelope(message, kEnvelopeKey).value()) + framed(message));
        seeds.push_back('\xFF' + framed(FrameWriter::bundle(pair, true)) + framed(FrameWriter::bundle(pair, false)));
    }
    return seeds;
}

void readStream(std::string_view input) {
    if (input.empty()) return;
    const std::size_t readSize = bytesOf(input).front();
    Proto::Bytes rest = bytesOf(input).subspan(1);
    if (readSize == 0) {
        gameAt(Place::MainMenu).servers.login().sendRaw(rest);
        playOn(input);
        return game().servers.login().cut();  // Or half a frame would swallow the next input.
    }

    const auto reader = std::make_unique<FrameReader>(std::string(kEnvelopeKey));
    while (!rest.empty() && !reader->freeSpace().empty()) {
        const std::size_t count = std::min({readSize, rest.size(), reader->freeSpace().size()});
        std::ranges::copy(rest.first(count), reader->freeSpace().begin());
        reader->added(count);
        rest = rest.subspan(count);
        while (const auto message = reader->next()) {
            if (textOf(*message).size() < sizeof(Proto::MessageId)) std::abort();
        }
    }
}

Seeds filesOf(const std::string& folder, std::string_view extension, std::uintmax_t largest = 8192) {
    std::set<std::string> contents;
    for (const auto& file : std::filesystem::recursive_directory_iterator(TestWorld::buildFolder() + folder)) {
        if (file.path().extension() != extension || file.file_size() > largest) continue;
        contents.insert(engine::Files::read(file.path().string()).value());
    }
    return {contents.begin(), contents.end()};
}

/// Where a web answer arrives: in a place, or on a screen opened there. The opener names the buttons to press one
/// after the other or, where no button is in view, a screen of the table of screens. These are the screens that ask
/// for web answers.
struct Screen {
    Place place;
    std::string_view opener;
};
constexpr std::array kScreens{
    Screen{Place::MainMenu, ""},
    Screen{Place::MainMenu, "onShop"},
    Screen{Place::MainMenu, "onProp"},
    Screen{Place::MainMenu, "onRank"},
    Screen{Place::MainMenu, "onTask"},
    Screen{Place::MainMenu, "onMail"},
    Screen{Place::MainMenu, "_headbtn"},
    Screen{Place::MainMenu, "_vipBtn"},
    Screen{Place::MainMenu, "onSetting onModifyPwd"},
    Screen{Place::MainMenu, "VipGuiZuPanel"},
    Screen{Place::MainMenu, "GameActivity"},
    Screen{Place::Hall, ""},
    Screen{Place::TournamentHall, ""},
    Screen{Place::TournamentHall, "onMTTJP cardButton onReward"},
    Screen{Place::ClubHall, ""},
    Screen{Place::Table, ""},
    Screen{Place::SlotMachine, ""},
};

void open(const Screen& screen) {
    static const Screen* shown = nullptr;
    const bool hasArrived = goTo(screen.place);
    if (!hasArrived && shown == &screen) return;
    try {
        // The screen that was open would cover the button: the place starts afresh.
        if (!hasArrived && shown && !shown->opener.empty()) {
            SceneManager::sharedSceneManager()->reloadScene();
            game().driver.step(1);
        }
        shown = &screen;
        for (const auto name : std::views::split(screen.opener, ' ')) {
            const std::string_view opener(name.begin(), name.end());
            if (game().driver.find(opener)) {
                game().driver.tap(opener);
            } else {
                ScreenTable::shared().open(opener);
            }
            game().driver.step(1);
        }
    } catch (const Driver::Error&) {
        // The inputs before have left the place in a state where the screen does not open; the answer still comes.
    }
}

/// The first byte of an answer picks its tag and the second where it arrives. Each answer of the stand-in is tried
/// with every tag, and each tag on every screen.
Seeds webSeeds() {
    traffic();
    const Seeds files = filesOf("/site", ".xml");
    std::set<std::string> bodies(files.begin(), files.end());
    const engine::Worker worker;
    for (const standin::WebRequest& request : game().servers.web().requests()) {
        if (!request.path().ends_with(".php")) continue;
        bodies.insert(
            engine::HttpClient::fetch({game().servers.web().url() + request.target, request.body}, worker).body);
    }

    // A body comes with every tag on the same screen: the fuzzer runs seeds of one size together, and a screen that
    // stays saves the way to it.
    Seeds seeds;
    std::size_t screen = 0;
    for (const std::string& body : bodies) {
        ++screen;
        for (std::size_t tag = 0; tag < CHttpHandle::shareHttpHandle()->tags().size(); ++tag) {
            seeds.push_back(std::string{static_cast<char>(tag), static_cast<char>(screen % kScreens.size())} + body);
        }
    }
    return seeds;
}

void answerWebRequest(std::string_view input) {
    if (input.size() < 2) return;
    open(kScreens[bytesOf(input)[1] % kScreens.size()]);
    const std::vector<std::string> tags = CHttpHandle::shareHttpHandle()->tags();
    CHttpHandle::shareHttpHandle()->reciveHttpData(tags[bytesOf(input).front() % tags.size()],
                                                   {"http://127.0.0.1/answer", "1", input.substr(2)});
    playOn(input);
}

std::string asFile(std::string_view input) {
    const std::string path = engine::Files::writableFolder() + "input";
    std::ofstream(path, std::ios::binary) << input;
    return path;
}

void loadPackedTable(std::string_view input) {
    table::CTableBase<std::array<std::uint8_t, 8>> typed;
    table::CTableDataBase any;
    any.Load(asFile(input));
    typed.Load(asFile(input));
    for (const auto& record : typed.records()) {
        for (std::size_t column = 0; column < record.size(); column += sizeof(std::uint32_t)) {
            std::uint32_t offset = 0;
            std::memcpy(&offset, &record[column], sizeof offset);
            engine::log::debug("{} {}", typed.text(offset), any.text(offset));
        }
    }
}

Seeds pictureSeeds() {
    Seeds seeds = filesOf("/bundle", ".png");
    for (const int side : {1, 9, 40}) {
        const engine::Image image(side, side + 3, {200, 30, 90, 128});
        seeds.push_back(image.encodePng());
        seeds.push_back(image.encodeJpeg());
    }
    return seeds;
}

void showPicture(std::string_view input) {
    engine::Image::measure(input);
    if (!engine::Image::decode(input)) return;
    gameAt(Place::MainMenu);
    const std::string path = asFile(input);
    engine::TextureCache::shared().remove(path);
    auto* sprite = engine::runningScene()->add<engine::Sprite>();
    // A mask that is a file of its own is worked out by hand, one of a sheet is drawn.
    onMaskedSpriteWithSprite(sprite, path, "Images/commons/mainMenuhead_bg_self.png");
    onMaskedSpriteWithSprite(sprite, path, "head_bg.png");
    sprite->removeFromParent();
    game().driver.step();
}

}  // namespace

std::vector<FuzzTarget> fuzzTargets() {
    return {
        {"stream", streamSeeds, readStream},
        {"menu", messageSeeds, messagesAt(Place::MainMenu)},
        {"hall", messageSeeds, messagesAt(Place::Hall)},
        {"city", messageSeeds, messagesAt(Place::CityHall)},
        {"tournament", messageSeeds, messagesAt(Place::TournamentHall)},
        {"club", messageSeeds, messagesAt(Place::ClubHall)},
        {"table", messageSeeds, messagesAt(Place::Table)},
        {"slots", messageSeeds, messagesAt(Place::SlotMachine)},
        {"web", webSeeds, answerWebRequest},
        {"tables", [] { return filesOf("/bundle", ".con32"); }, loadPackedTable},
        {"pictures", pictureSeeds, showPicture},
    };
}

void endFuzzedGame() {
    g_game.reset();
}
