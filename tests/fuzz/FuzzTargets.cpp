#include <fstream>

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

RunningGame& gameAt(Place place) {
    static int inputs = 0;
    if (inputs++ % kInputsPerSession == 0 || !game().isAt(place)) game().startOverAt(place);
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

/// What the stand-in servers send on the way through the hall to a table, and over a few hands there.
std::vector<standin::Message> traffic() {
    game().startOverAt(Place::Hall);
    game().startOverAt(Place::Table);
    game().driver.step(150);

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

/// The first byte of an answer picks its tag. Each answer of the stand-in is tried with every tag.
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

    Seeds seeds;
    for (std::size_t tag = 0; tag < CHttpHandle::shareHttpHandle()->tags().size(); ++tag) {
        for (const std::string& body : bodies) seeds.push_back(static_cast<char>(tag) + body);
    }
    return seeds;
}

void answerWebRequest(std::string_view input) {
    if (input.empty()) return;
    gameAt(Place::MainMenu);
    const std::vector<std::string> tags = CHttpHandle::shareHttpHandle()->tags();
    CHttpHandle::shareHttpHandle()->reciveHttpData(tags[bytesOf(input).front() % tags.size()],
                                                   {"http://127.0.0.1/answer", "1", input.substr(1)});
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
        {"table", messageSeeds, messagesAt(Place::Table)},
        {"web", webSeeds, answerWebRequest},
        {"tables", [] { return filesOf("/bundle", ".con32"); }, loadPackedTable},
        {"pictures", pictureSeeds, showPicture},
    };
}

void endFuzzedGame() {
    g_game.reset();
}
