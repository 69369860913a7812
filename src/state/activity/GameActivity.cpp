/*
 * Turns the activity file into ActivityInfo entries and rewards, and passes each reward to
 * DataManager as it is read. A new file replaces the entries, but its rewards are merged by id, so
 * the server's state of a known item survives a second parse.
 */
#include "state/activity/GameActivity.h"

#include "common/text/StringTool.h"
#include "state/DataManager.h"
#include "state/config/ConfigFile.h"

namespace {

constexpr std::size_t kNameBytes = 37;
constexpr std::size_t kTipsBytes = 128;

/// "items" is "prop-count": chips are worth their count, any other prop what "value" says.
int readValue(const engine::XmlElement& reward) {
    const std::string items = reward.text("items");
    const auto parts = StringTool::split(items, "-");
    // Text that doesn't split into exactly two parts is worth 0. For chips, a second part of
    // "5000" gives 5000 and "value" is ignored.
    if (parts.size() != 2) return 0;
    const bool isChips = engine::leadingNumber<std::uint32_t>(parts[0]) == kChipsPropId;
    return isChips ? engine::leadingNumber<int>(parts[1]).value_or(0) : reward.number("value");
}

GameActivityProperty readReward(const engine::XmlElement& reward, ActivityType type) {
    GameActivityProperty item{
        .id = reward.number("id"),
        .type = type,
        .itemid = reward.number("itemid"),
        .totalnum = reward.number("totalnum"),
        .poketype = static_cast<HandType>(reward.number<std::uint8_t>("poketype")),
        .days = reward.number("days"),
        .pokenum = reward.number("pokenum"),
        .playnum = reward.number("playnum"),
        .value = readValue(reward),
        .award_pic = reward.text("award_pic"),
        .text = reward.text("text"),
        .gamerInfoType = reward.number<std::uint8_t>("gamerInfoType"),
    };
    // Without the attribute the default of -1 stays, which lies outside the room types whose hands
    // are counted.
    if (reward.has("roomtype")) item.roomtype = reward.number("roomtype");
    appendRichText(reward, item.explains);
    return item;
}

}  // namespace

void GameActivity::requestConfig() {
    if (!DataManager::sharedDataManager()->hasActivityConfig()) ConfigFile::kActivities.request();
}

void GameActivity::parseConfig(std::string_view xml) {
    DataManager* data = DataManager::sharedDataManager();
    ACTIVITYINFOVEC.clear();
    for (const auto& element : ConfigFile::kActivities.parse(xml).children("Activity")) {
        const ActivityInfo activity{fittedText(element, "name", kNameBytes), fittedText(element, "tips", kTipsBytes),
                                    static_cast<ActivityType>(element.number("type"))};
        // The name must be known before the rewards are added, since addGameActivity picks the
        // list by comparing names.
        if (activity.type == ActivityType::CardParty) data->setCardPartyName(activity.name);
        ACTIVITYINFOVEC.push_back(activity);
        for (const auto& reward : element.children("Reward")) {
            data->addGameActivity(readReward(reward, activity.type), activity);
        }
    }
    // This is a copy, so clearing the vector for the next file leaves it intact.
    if (!ACTIVITYINFOVEC.empty()) ACTIVITYINFO = ACTIVITYINFOVEC.front();
}
