/*
 * Checks the client's configuration from its sources: a local settings file, the downloaded app
 * configuration and the player's saved data. Settings supply the default addresses and keys, the
 * downloaded file can replace the domain and sets switches and rewards, and SaveDataManger keeps
 * volumes, options and recent lines in the key-value store. The helpers write a settings file or
 * post the events that deliver a configuration. A recurring rule is that unreadable input leaves
 * the earlier values in place.
 */
#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/config/SaveDataManger.h"
#include "common/config/ServerUrls.h"
#include "common/config/Settings.h"
#include "common/events/EventManager.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/LogWatch.h"
#include "support/RecordingAudio.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Goes through a real file. The result is empty when the settings were accepted and otherwise
// holds the reason for refusing them.
std::optional<std::string> loadSettings(std::string_view json) {
    const std::string path = engine::Files::writableFolder() + "settings.json";
    engine::Files::write(path, json);
    return Settings::shared()->load(path);
}

AppConfig& configFrom(std::string_view content) {
    AppConfig* config = AppConfig::getInstance();
    // The version has to be reported as well, because a downloaded file takes effect only once
    // both are known. The returned object is shared, so a later call changes what an earlier
    // reference shows.
    postEvent(Event::AppVersionReported);
    postEvent(Event::AppConfigDownloaded, fmt::format("<Root>{}</Root>", content));
    return *config;
}

}  // namespace

TEST(Settings, ABadFileIsNamedInOneLineAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"channelType":11,"salt":"00"})", "unknown setting \"salt\""},
        {R"({"channelType":13})", "10, 11 or 12"},
        {R"({"channelType":11,"loginSalt":"00112233445566zz"})", "16 hexadecimal digits"},
        {R"({"deviceKey":"0011"})", "32 hexadecimal digits"},
        {R"({"configUrls":["http://a/"]})", "five"},
        {R"({"resourceUrls":["http://a","http://a","http://a/","http://a","http://a"]})", "without a final"},
        {R"({"channelHosts":{"test":"file:///etc"}})", "http or https"},
    };
    // value_or turns a wrongly accepted file into an empty text, which then fails the match.
    for (const auto& [json, reason] : cases) EXPECT_THAT(loadSettings(json).value_or(""), HasSubstr(reason));
    EXPECT_THAT(Settings::shared()->load("absent.json").value_or(""), HasSubstr("absent.json: cannot be read"));
    // Two of the refused files held a valid channelType of 11 next to their bad entry. It is still
    // 12, so nothing is applied before the whole file has passed.
    EXPECT_EQ(Settings::shared()->channelType, 12);
}

TEST(Settings, AFileReplacesOnlyWhatItGives) {
    EXPECT_EQ(loadSettings(R"({"defaultDomain":"localhost","loginSalt":"4142434445460047"})"), std::nullopt);
    // Each pair of digits is one byte, 41 being "A". The 00 in the middle is why the length is
    // given explicitly.
    EXPECT_EQ(Settings::shared()->loginSalt, std::string("ABCDEF\0G", 8));
    EXPECT_EQ(Settings::shared()->transportKey, "\xA6\xE0\x1D\x7B\x52\xC9\x3F\x48");
    EXPECT_EQ(getResBaseUrl(), "http://localhost:8080/res");
}

TEST(ServerUrls, FollowTheDownloadedDomainUnlessOneServerIsGiven) {
    EXPECT_EQ(getConfigUrl(), "http://127.0.0.1:8080/");
    configFrom(R"(<Config><server version="2.0" msg="example.org"/></Config>)");
    EXPECT_EQ(getResBaseUrl(), "http://example.org:8080/res");
    // An entry without a msg brings back the default host instead of keeping example.org.
    configFrom(R"(<Config><server version="2.0"/></Config>)");
    EXPECT_EQ(getResBaseUrl(), "http://127.0.0.1:8080/res");

    Settings::shared()->useWebServer("http://127.0.0.1:9/");
    EXPECT_EQ(getResBaseUrl(), "http://127.0.0.1:9/res");
    EXPECT_EQ(getConfigUrl(), "http://127.0.0.1:9/");
}

TEST(AppConfig, WaitsForBothTheFileAndTheVersion) {
    std::vector<std::string> requests;
    routes().net.requestAppConfig = [&](const std::string& url) { requests.push_back(url); };
    AppConfig* config = AppConfig::getInstance();
    config->request();
    postEvent(Event::AppConfigDownloaded, R"(<Root><Config><snow version="1.0"/></Config></Root>)");
    // The file has already arrived, so this second call must not ask for it again.
    config->request();
    EXPECT_THAT(requests, ElementsAre(getResBaseUrl() + "/app.xml"));
    EXPECT_FALSE(config->isOn(AppSwitch::Snow));

    postEvent(Event::AppVersionReported);
    EXPECT_TRUE(config->isOn(AppSwitch::Snow));
    // The broken file must not switch off what the good one switched on.
    postEvent(Event::AppConfigDownloaded, "<Root><Config><snow version=");
    EXPECT_TRUE(config->isOn(AppSwitch::Snow));
}

TEST(AppConfig, TakesTheFirstEntryThatIsMeantForThisClient) {
    const AppConfig& config = configFrom(R"(<Config>
        <recharge version="2.1.0" msg="newer"/><recharge version="2.0" platform="ios" msg="other"/>
        <recharge version="2.0.7" platform="android" value="false" msg="closed"/><recharge version="1.0" msg="later"/>
        <club version="2.0" value="0"/><help value="false"/><share version="2" value="false"/></Config>)");
    EXPECT_FALSE(config.isOn(AppSwitch::Recharge));
    EXPECT_EQ(config.getSwitch(AppSwitch::Recharge).msg, "closed");
    // The value "0" does not switch off as "false" does. The entries for help, without a version,
    // and share, with just "2", have no effect either.
    for (const auto on : {AppSwitch::Club, AppSwitch::Help, AppSwitch::Share}) EXPECT_TRUE(config.isOn(on));
}

TEST(AppConfig, ReadsRewardsBuyInsAndOdds) {
    const AppConfig& config = configFrom(R"(
        <LoginReward><note day="3" chip="1"/><item day="1" chip="5000000000"/><extra day="2" chip="20"/></LoginReward>
        <SetCrys><item roomType="1" min="10" max="50"/><item min="1" max="2"/></SetCrys>
        <GuessHandCard><item cardType="thAK" mTimes="7"/><item cardType="72o" mTimes="99"/></GuessHandCard>)");
    // The amount needs more than 32 bits. Reading starts at the first item, so day 3 before it is
    // ignored while the extra element after it counts.
    EXPECT_EQ(config.getLoginReward(1), 5'000'000'000);
    EXPECT_EQ(config.getLoginReward(2), 20);
    EXPECT_EQ(config.getLoginReward(3), 0);
    EXPECT_THAT(config.getSetCryConfig(1), testing::FieldsAre(1, 10, 50, 100));
    // The row without a roomType does not apply to type 0, which keeps 40 and 200.
    EXPECT_THAT(config.getSetCryConfig(0), testing::FieldsAre(0, 40, 200, 100));
    EXPECT_EQ(config.getGuessHandTimes(enumGuessHandType::SuitedAceKing), 7);
    EXPECT_EQ(config.getGuessHandTimes(enumGuessHandType::Aces), 30);
}

TEST(SavedData, AppliesTheVolumesAndWritesChangesThrough) {
    RecordingAudio audio;
    SaveDataManger saved;
    saved.loadInformation();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.35f);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.5f);
    saved.setSplashBackGroundSoundVolume();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.5f);

    saved.saveSoundVolume(20);
    saved.saveShake(false);
    // A second store opened on the same file shows that the change was written to disk, not just
    // held in memory.
    const engine::KeyValueStore onDisk(engine::Files::writableFolder() + "store.json");
    EXPECT_EQ(onDisk.integer("sound_volume"), 20);
    SaveDataManger nextRun;
    nextRun.loadInformation();
    EXPECT_FALSE(nextRun.isShake());
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.2f);
}

TEST(SavedData, KeepsTheNewestLinesOfEachPlayer) {
    int player = 7;
    // The player is asked for on use, so changing the variable later switches to another player's
    // lines.
    routes().state.ownCharId = [&] { return player; };
    SaveDataManger saved;
    for (int i = 1; i <= 30; ++i) {
        engine::Clock::set(i);
        saved.saveChatRecord(fmt::format("第{}句", i));
        saved.saveSystemMsg(fmt::format("\"{}\"", i));
    }
    // A repeated line moves to the front instead of being stored twice. The 20 kept lines still
    // end at 11; a duplicate would have pushed that one out.
    saved.saveChatRecord("第29句");
    ASSERT_EQ(saved.getChatRecord().size(), 20u);
    EXPECT_EQ(saved.getChatRecord().back(), "第11句");
    EXPECT_EQ(saved.getChatRecord()[0] + saved.getChatRecord()[1] + saved.getChatRecord()[2], "第29句第30句第28句");
    ASSERT_EQ(saved.getSystemMsg().size(), 20u);
    EXPECT_THAT(saved.getSystemMsg().front(), testing::FieldsAre("\"30\"", 30u));

    player = -8;
    EXPECT_THAT(saved.getChatRecord(), IsEmpty());
    // A stored list that cannot be parsed is left as it is, so the new message is dropped and only
    // the log tells of it.
    engine::KeyValueStore::shared().setText("systemMsg_-8", "{broken");
    saved.saveSystemMsg("lost");
    EXPECT_EQ(engine::KeyValueStore::shared().text("systemMsg_-8"), "{broken");
    EXPECT_TRUE(LogWatch::contains("Parse error"));
}
