/*
 * Lists the downloadable XML files and handles both ends of a download. A store calls request() on
 * an entry, the answer comes back under that entry's tag, and the store gives the text to parse()
 * of the same entry.
 */
#include "state/config/ConfigFile.h"

#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "net/CHttpHandle.h"

using enum ConfigFile::Server;

const ConfigFile ConfigFile::kRooms{Resources, "/ZARORoomCfg22.xml", HttpTag::kTableConfig, "Root"};
const ConfigFile ConfigFile::kPasswordRooms{Resources, "/buildpwdroom.xml", HttpTag::kPwdRoomConfig, "Root"};
const ConfigFile ConfigFile::kMasterLevels{Resources, "/masterLV.xml", HttpTag::kTableMaster, ""};
const ConfigFile ConfigFile::kSlotMachine{Resources, "/tiger/tiger.xml", HttpTag::kTableTiger, ""};
const ConfigFile ConfigFile::kVipLevels{Config, "res/vipLV.xml", HttpTag::kVipConfig, "Root"};
const ConfigFile ConfigFile::kProps{Config, "res/gameProps.xml", HttpTag::kPropConfig, "Root"};
const ConfigFile ConfigFile::kActivities{Resources, "/activityClient.xml", HttpTag::kActivity, "Root"};
const ConfigFile ConfigFile::kMttMatches{Config, "/match_mtt.xml", HttpTag::kMatchMtt, "Root"};
const ConfigFile ConfigFile::kSngMatches{Config, "/match_sng.xml", HttpTag::kMatchSng, "Root"};
const ConfigFile ConfigFile::kAchievements{Resources, "/achieve/achieve.xml", HttpTag::kAchievement, "Root"};
const ConfigFile ConfigFile::kExchange{Resources, "/exchange/exchange.xml", HttpTag::kExchange, "Root"};

void ConfigFile::request() const {
    // Base and path are joined as they stand; no slash is added or removed here.
    const std::string base = server == Config ? getConfigUrl() : getResBaseUrl();
    CHttpHandle::shareHttpHandle()->sendGetData(base + std::string(path), tag);
}

// The result may be absent, so callers test it before they touch the data they hold, as the
// loaders of tableConfig do.
engine::XmlElement ConfigFile::parse(std::string_view text) const {
    engine::log::debug("szBuffer:{}", text);
    auto element = engine::XmlElement::parse(text, root);
    if (!element) engine::log::warning("{} is not XML or lacks its root element", path);
    return element;
}

// With 4 bytes, a text of two three-byte characters comes back as the first alone. The result owns
// its characters and can outlive the element.
std::string fittedText(const engine::XmlElement& element, const char* attribute, std::size_t bytes) {
    return std::string(engine::utf8::fit(element.text(attribute), bytes));
}
