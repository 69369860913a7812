#include "common/config/Settings.h"

#include <charconv>

#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"

namespace {

using engine::JsonValue;
using Hosts = Settings::ChannelHosts;

constexpr std::string_view kLoopbackServer = "http://127.0.0.1:8080";
constexpr std::string_view kLoopbackDomainServer = "http://{domain}:8080";
constexpr std::size_t kProductionRow = 2;

constexpr std::pair<std::string_view, std::string Hosts::*> kHosts[] = {
    {"test", &Hosts::test},
    {"testSecondPort", &Hosts::testSecondPort},
    {"public1", &Hosts::public1},
    {"public2", &Hosts::public2},
    {"public2SecondPort", &Hosts::public2SecondPort},
    {"public3", &Hosts::public3},
    {"public4", &Hosts::public4},
    {"domain", &Hosts::domain},
};

std::optional<std::string> fromHex(std::string_view digits) {
    std::string bytes;
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return digits.empty() ? std::optional(bytes) : std::nullopt;
}

bool readText(const JsonValue& value, std::string& text) {
    text = value.text();
    return value.isString() && !text.empty();
}

bool readUrl(const JsonValue& value, std::string& url) {
    return readText(value, url) && (url.starts_with("http://") || url.starts_with("https://"));
}

bool readRows(const JsonValue& value, Settings::UrlRows& rows) {
    const std::vector<JsonValue> items = value.items();
    if (items.size() != rows.size()) return false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!readUrl(items[row], rows[row])) return false;
    }
    return true;
}

/// The game puts a "/" before every path that it appends.
bool readBases(const JsonValue& value, Settings::UrlRows& rows) {
    return readRows(value, rows) &&
           std::ranges::none_of(rows, [](const std::string& url) { return url.ends_with('/'); });
}

bool readHosts(const JsonValue& value, Hosts& hosts) {
    return value.isObject() && std::ranges::all_of(value.keys(), [&](const std::string& name) {
               const auto* host = std::ranges::find_if(kHosts, [&](const auto& entry) { return entry.first == name; });
               return host != std::end(kHosts) && readUrl(value[name], hosts.*host->second);
           });
}

bool readBytes(const JsonValue& value, std::string& bytes, std::size_t count) {
    bytes = fromHex(value.text()).value_or("");
    return value.isString() && bytes.size() == count;
}

bool readChannel(const JsonValue& value, int& type) {
    type = static_cast<int>(value.integer());
    return value.isNumber() && value.real() == type && type >= 10 && type <= 12;
}

struct Member {
    std::string_view name;
    std::string_view expected;
    bool (*read)(const JsonValue&, Settings&);
};

constexpr std::string_view kFiveUrls = "a list of five http or https URLs";
constexpr std::string_view kOneUrl = "an http or https URL";
constexpr std::string_view kSomeText = "a text that is not empty";

constexpr Member kMembers[] = {
    {"resourceUrls", "a list of five http or https URLs without a final \"/\"",
     [](auto& v, auto& s) { return readBases(v, s.resourceUrls); }},
    {"configUrls", kFiveUrls, [](auto& v, auto& s) { return readRows(v, s.configUrls); }},
    {"voiceUrls", kFiveUrls, [](auto& v, auto& s) { return readRows(v, s.voiceUrls); }},
    {"channelHosts",
     "an object that gives http or https URLs for test, testSecondPort, public1 to public4, "
     "public2SecondPort or domain",
     [](auto& v, auto& s) { return readHosts(v, s.channelHosts); }},
    {"domainPlaceholder", kSomeText, [](auto& v, auto& s) { return readText(v, s.domainPlaceholder); }},
    {"defaultDomain", kSomeText, [](auto& v, auto& s) { return readText(v, s.defaultDomain); }},
    {"promotionPageUrl", kOneUrl, [](auto& v, auto& s) { return readUrl(v, s.promotionPageUrl); }},
    {"downloadPageUrl", kOneUrl, [](auto& v, auto& s) { return readUrl(v, s.downloadPageUrl); }},
    {"channelType", "10, 11 or 12", [](auto& v, auto& s) { return readChannel(v, s.channelType); }},
    {"fallbackRoomPassword", "a text of three characters",
     [](auto& v, auto& s) { return readText(v, s.fallbackRoomPassword) && s.fallbackRoomPassword.size() == 3; }},
    {"crashReporterKey", kSomeText, [](auto& v, auto& s) { return readText(v, s.crashReporterKey); }},
    {"transportKey", "16 hexadecimal digits", [](auto& v, auto& s) { return readBytes(v, s.transportKey, 8); }},
    {"loginSalt", "16 hexadecimal digits", [](auto& v, auto& s) { return readBytes(v, s.loginSalt, 8); }},
    {"deviceKey", "32 hexadecimal digits", [](auto& v, auto& s) { return readBytes(v, s.deviceKey, 16); }},
};

}  // namespace

Settings* Settings::shared() {
    static auto* instance = new Settings;
    return instance;
}

Settings::Settings()
    : transportKey(*fromHex("a6e01d7b52c93f48")),
      loginSalt("VezivDev"),
      deviceKey(*fromHex("c07a5e9d16b2f843e9d15c0a7b6f2d81")) {
    useWebServer(kLoopbackServer);
    channelHosts.domain = kLoopbackDomainServer;
    resourceUrls[kProductionRow] = channelHosts.domain + "/res";
    configUrls[kProductionRow] = voiceUrls[kProductionRow] = channelHosts.domain + "/";
}

std::optional<std::string> Settings::load(const std::string& path) {
    std::error_code ignored;
    const auto text = engine::Files::read(std::filesystem::absolute(path, ignored).string());
    if (!text) return fmt::format("settings file {}: cannot be read", path);
    const auto root = JsonValue::parseObject(*text);
    if (!root) return fmt::format("settings file {}: not a JSON object", path);

    Settings loaded = *this;
    for (const std::string& name : root->keys()) {
        const Member* member = std::ranges::find(kMembers, name, &Member::name);
        if (member == std::end(kMembers)) return fmt::format("settings file {}: unknown setting \"{}\"", path, name);
        if (!member->read((*root)[name], loaded)) {
            return fmt::format("settings file {}: \"{}\" must be {}", path, name, member->expected);
        }
    }
    *this = std::move(loaded);
    return std::nullopt;
}

void Settings::useWebServer(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    const std::string server(url);
    resourceUrls.fill(server + "/res");
    configUrls.fill(server + "/");
    voiceUrls.fill(server + "/");
    for (const auto& [name, host] : kHosts) channelHosts.*host = server;
    promotionPageUrl = server + "/promotion";
    downloadPageUrl = server + "/download";
}
