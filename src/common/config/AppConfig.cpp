/*
 * Starts every switch, side bet multiplier and buy-in from built-in defaults and lets the
 * downloaded app.xml overwrite them. request() asks for the file, and onEventDone keeps its text
 * until the version report is in as well; then parseAllConfig passes each section to its own
 * parser. The getters can be called at any time: before the parsing, or for entries that the file
 * leaves out, they answer with the defaults, or with 0 chips for a login day.
 */
#include "common/config/AppConfig.h"

#include "common/Routes.h"
#include "common/config/ServerUrls.h"
#include "common/config/Settings.h"
#include "common/device/Application.h"
#include "common/events/EventManager.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"

using engine::XmlElement;

namespace {

struct SwitchRow {
    AppSwitch id;
    std::string_view element;
    bool onByDefault = true;
};

// Every AppSwitch needs a row here: the constructor fills m_switches from this table, and
// getSwitch() throws std::out_of_range for a switch that is missing from the map.
constexpr SwitchRow kSwitches[] = {
    {AppSwitch::Recharge, "recharge"},
    {AppSwitch::Sound, "sound"},
    {AppSwitch::Activity, "activity"},
    {AppSwitch::ShareFriend, "shareFriend"},
    {AppSwitch::ShareMes, "shareMes"},
    {AppSwitch::AddFriend, "addFriend"},
    {AppSwitch::Share, "share"},
    {AppSwitch::InvateFriend, "invateFriend"},
    {AppSwitch::Help, "help"},
    {AppSwitch::Notify, "notify"},
    {AppSwitch::Server, "server"},
    {AppSwitch::Vorn, "vorn"},
    {AppSwitch::SvcChip, "svcChip"},
    {AppSwitch::VipDes, "vipdes"},
    {AppSwitch::CardType, "cardtype"},
    {AppSwitch::Exchange, "exchange"},
    {AppSwitch::SpecialReward, "specialReward"},
    {AppSwitch::Snow, "snow", false},
    {AppSwitch::MttOpen, "mttOpen"},
    {AppSwitch::MsgPay, "msgPay"},
    {AppSwitch::RoomAutoSel, "roomAutoSel"},
    {AppSwitch::GuessHandCard, "guessHandCard"},
    {AppSwitch::JubaoVis, "jubaoVis"},
    {AppSwitch::ClubLogoNum, "clubLogoNum", false},
    {AppSwitch::Union, "union", false},
    {AppSwitch::Club, "club", false},
    {AppSwitch::BtnSetLayer2, "btnSetLayer2"},
    {AppSwitch::BtnMoneyBank, "btnMoneyBank"},
    {AppSwitch::TableFriend, "tablefriend"},
};

struct GuessHandRow {
    enumGuessHandType type;
    std::string_view name;
    int defaultTimes;
};

// The names are matched exactly against cardType in the file. The multipliers hold until an item
// replaces them: OtherPair pays 3 until a "DuiZi" item says otherwise.
constexpr GuessHandRow kGuessHands[] = {
    {enumGuessHandType::Aces, "AA", 30},
    {enumGuessHandType::SuitedAceKing, "thAK", 25},
    {enumGuessHandType::SuitedAceQueenOrJack, "thAQAJ", 20},
    {enumGuessHandType::OffsuitAceKing, "fthAK", 15},
    {enumGuessHandType::KingsQueensOrJacks, "KKQQJJ", 10},
    {enumGuessHandType::OffsuitAceQueenOrJack, "fthAQAJ", 5},
    {enumGuessHandType::OtherPair, "DuiZi", 3},
};

/// The first "item" and every element after it, whatever its name.
std::vector<XmlElement> itemsOf(const XmlElement& parent) {
    std::vector<XmlElement> items = parent.children();
    // Without an "item" the search stops at the end, and the list comes out empty.
    items.erase(items.begin(), std::ranges::find(items, "item", &XmlElement::name));
    return items;
}

/// The first of the entries that is meant for this client.
std::optional<AppConfig::CommonConfig> getCommonConfig(const std::vector<XmlElement>& entries) {
    for (const XmlElement& entry : entries) {
        // Any text but exactly "false" counts as on, so "0" does too.
        const AppConfig::CommonConfig config{entry.text("version"), entry.text("platform"),
                                             entry.text("value") != "false", entry.text("msg")};
        const bool forThisPlatform = config.platform.empty() || config.platform == "android";
        // The first match wins, so entries for newer clients must come before those for older
        // ones: with 2.0 listed ahead of 3.0, a 3.1 client gets the 2.0 entry. A version without a
        // dot compares as -1 and is passed over.
        if (forThisPlatform && AppConfig::verionCompare(kClientVersion, config.version) >= 0) return config;
    }
    return std::nullopt;
}

}  // namespace

AppConfig* AppConfig::getInstance() {
    static auto* instance = new AppConfig;
    return instance;
}

AppConfig::AppConfig() {
    for (const SwitchRow& row : kSwitches) m_switches[row.id].value = row.onByDefault;
    for (const GuessHandRow& row : kGuessHands) m_guessHandTimes[row.type] = row.defaultTimes;
    EventManager::sharedEventManager()->addObserver(this);
}

void AppConfig::request() {
    // Tests the flag and not m_text, which is empty again after parsing.
    if (!m_textArrived) routes().net.requestAppConfig(getResBaseUrl() + "/app.xml");
}

std::int64_t AppConfig::getLoginReward(int day) const {
    const auto reward = std::ranges::find(m_loginRewards, day, &LoginReward::day);
    return reward == m_loginRewards.end() ? 0 : reward->chips;
}

AppConfig::SetCryConfig AppConfig::getSetCryConfig(int clientRoomType) const {
    const auto found = m_buyIns.find(clientRoomType);
    // A type without an entry gets 40 to 200 big blinds with a value of 100.
    return found == m_buyIns.end() ? SetCryConfig{clientRoomType} : found->second;
}

int AppConfig::getGuessHandTimes(enumGuessHandType type) const {
    const auto found = m_guessHandTimes.find(type);
    return found == m_guessHandTimes.end() ? 0 : found->second;
}

std::string AppConfig::getReplaceDomainText(std::string_view url) const {
    const Settings* settings = Settings::shared();
    const std::string& domain = getSwitch(AppSwitch::Server).msg;
    std::string replaced(url);
    // The domain is the msg of the Server switch, whether that switch is on or off; the default
    // domain stands in while msg is empty.
    Utilities::string_replace(replaced, settings->domainPlaceholder, domain.empty() ? settings->defaultDomain : domain);
    engine::log::debug("strUrlTemp:{}", replaced);
    return replaced;
}

int AppConfig::verionCompare(std::string_view a, std::string_view b) {
    std::vector<int> first = StringTool::versionParts(a);
    std::vector<int> second = StringTool::versionParts(b);
    if (first.empty() || second.empty()) return -1;
    first.resize(3);
    second.resize(3);
    return (first > second) - (first < second);
}

void AppConfig::onEventDone(Event id, const EventData& data) {
    if (id == Event::AppConfigDownloaded) {
        m_text = data.text();
        m_textArrived = true;
        engine::log::debug("EventRequestAppSuccess");
    } else if (id == Event::AppVersionReported) {
        m_versionKnown = true;
        engine::log::debug("EventGetVersionSuccess");
    } else {
        return;
    }
    // The two events may come in either order, and the later one starts the parsing. Parsing
    // empties m_text, so a repeated version report does not parse again, while a fresh download
    // does.
    if (m_versionKnown && !m_text.empty()) parseAllConfig();
}

void AppConfig::parseAllConfig() {
    const XmlElement root = XmlElement::parse(std::exchange(m_text, {}), "Root");
    if (!root) {
        engine::log::warning("app.xml cannot be read; the configuration stays as it is");
        return;
    }
    parseSwitches(root.child("Config"));
    // Checked first because this parser clears its list. The others only overwrite single entries,
    // so whatever the file leaves out keeps its value.
    if (const XmlElement rewards = root.child("LoginReward")) parseLoginRewardConfig(rewards);
    parseSetCryConfig(root.child("SetCrys"));
    parseGusHandType(root.child("GuessHandCard"));
}

void AppConfig::parseSwitches(const XmlElement& config) {
    for (const SwitchRow& row : kSwitches) {
        if (auto accepted = getCommonConfig(config.children(row.element))) m_switches[row.id] = std::move(*accepted);
    }
}

void AppConfig::parseLoginRewardConfig(const XmlElement& rewards) {
    m_loginRewards.clear();
    for (const XmlElement& item : itemsOf(rewards)) {
        m_loginRewards.push_back({item.number("day"), item.number<std::int64_t>("chip")});
    }
}

void AppConfig::parseSetCryConfig(const XmlElement& buyIns) {
    for (const XmlElement& item : itemsOf(buyIns)) {
        if (!item.has("roomType")) continue;
        const int roomType = item.number("roomType");
        // Replaces the whole entry, so the last of several items for one room type wins.
        m_buyIns[roomType] = {roomType, item.number("min"), item.number("max"),
                              item.number("value", SetCryConfig().value)};
    }
}

void AppConfig::parseGusHandType(const XmlElement& odds) {
    for (const XmlElement& item : itemsOf(odds)) {
        // An item that lacks either attribute is skipped, and the multiplier stays as it was.
        if (!item.has("cardType") || !item.has("mTimes")) continue;
        const std::string name = item.text("cardType");
        if (const auto* row = std::ranges::find(kGuessHands, name, &GuessHandRow::name); row != std::end(kGuessHands)) {
            m_guessHandTimes[row->type] = item.number("mTimes");
        } else {
            engine::log::warning("app.xml: unknown cardType \"{}\"", name);
        }
    }
}
