/*
 * Turns the two downloaded tournament files into definitions and hands them to DataManager. Each
 * match is first checked for its required parts, then read whole into a struct, then stored under
 * its id. The two kinds share the readers for items and rewards but differ in how a new file meets
 * what is already stored: multi-table definitions are cleared first, sit-and-go ones are added to.
 */
#include "state/tournament/MatchConfig.h"

#include <algorithm>

#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "state/config/ConfigFile.h"

using engine::XmlElement;

namespace {

// Marks a multi-table reward that names no rank, so that it differs from one with an explicit rank
// of 0.
constexpr int kNoMttRank = -1;

bool isComplete(const XmlElement& match, std::initializer_list<const char*> attributes) {
    // Only presence is checked, not whether a value makes sense. The blinds need their interval
    // but may list no levels, and the rewards element may be empty.
    const bool complete = std::ranges::all_of(attributes, [&](const char* name) { return match.has(name); }) &&
                          match.child("IncBlinds").has("interval") && match.child("Rewards");
    if (!complete) engine::log::warning("tournament \"{}\" lacks a required part and is skipped", match.text("id"));
    return complete;
}

/// Reads "id-count;id-count", passing over any other piece.
template <class Item>
std::vector<Item> readItems(const std::string& list) {
    const auto number = [](std::string_view text) { return engine::leadingNumber<std::uint32_t>(text).value_or(0); };
    std::vector<Item> items;
    for (const auto& piece : StringTool::split(list, ";")) {
        const auto parts = StringTool::split(piece, "-");
        // "12-3;7;8-1" gives {12, 3} and {8, 1}, as "7" has a single part. A part that does not
        // start with a number counts as 0, so "12-x" still adds {12, 0}.
        if (parts.size() == 2) items.push_back({number(parts[0]), number(parts[1])});
    }
    return items;
}

// The caller chooses the rank for a reward without one: kNoMttRank for multi-table matches, 0 for
// sit-and-go. The result texts are not read here; readMtt() adds them.
Game_Data_Reward readReward(const XmlElement& reward, int absentRank) {
    return {.nRank = reward.has("rank") ? reward.number("rank") : absentRank,
            .nMasterExp = reward.number("masterExp"),
            .vecItems = readItems<Game_Data_Reward::Game_Data_Reward_Item>(reward.text("item"))};
}

Game_Mtt_Data::BuyIn readBuyIn(const XmlElement& buyIn) {
    return {.nAddonHiBound = buyIn.number("addonHiBound"),
            .nMaxAddOn = buyIn.number("maxAddOn"),
            .nNeedChip = buyIn.number("needChip"),
            .nMaxBuyIn = buyIn.number("maxBuyIn"),
            .nBuyInHiBound = buyIn.number("buyInHiBound"),
            .nBuyInLowBound = buyIn.number("buyInLowBound")};
}

Game_Mtt_Data readMtt(const XmlElement& match) {
    Game_Mtt_Data mtt;
    mtt.nId = match.number("id");
    mtt.strName = match.text("name");
    mtt.strBeginTime = match.text("beginTime");
    mtt.strEndTime = match.text("endTime");
    mtt.strStartTip = match.text("startTip");
    mtt.strPic = match.text("pic");
    mtt.strEnrollDescp = match.text("enrollDescp");
    mtt.nMaxUser = match.number("maxUser");
    mtt.nTipChip = match.number("tipChip", mtt.nTipChip);
    mtt.nInitChip = match.number("initChip", mtt.nInitChip);
    mtt.vecEnrollItems = readItems<Game_Mtt_PropInfo>(match.text("enrollItem"));
    mtt.buyIn = readBuyIn(match.child("BuyIn"));
    // The needed chips stand on the BuyIn element here, while a sit-and-go match carries them
    // itself; the copy lets both kinds be read through a field of the same name.
    mtt.nNeedChip = mtt.buyIn.nNeedChip;
    appendRichText(match.child("Explanation"), mtt.vecExplanation);

    mtt.nInterval = match.child("IncBlinds").number("interval");
    for (const auto& level : match.child("IncBlinds").children("IncBlind")) {
        mtt.vecIncBlinds.push_back({level.number("smallBlind"), level.number("preBlind")});
    }
    for (const auto& element : match.child("Rewards").children("Reward")) {
        // Appends the reward first and then fills its texts in place. The reference holds because
        // vecRewards does not grow again until the next round of the loop.
        Game_Data_Reward& reward = mtt.vecRewards.emplace_back(readReward(element, kNoMttRank));
        for (const auto& result : element.children("Reslut")) appendRichText(result, reward.vecReslut);
    }
    return mtt;
}

Game_Sng_Data readSng(const XmlElement& match) {
    // Designated initializers have to follow the order in which the struct declares its fields.
    Game_Sng_Data sng{.nId = match.number("id"),
                      .nNeedNum = match.number("needNum"),
                      .strName = match.text("name"),
                      .strNamePic = match.text("namePic"),
                      .nNeedChip = match.number("needChip"),
                      .nInterval = match.child("IncBlinds").number("interval")};
    for (const auto& level : match.child("IncBlinds").children("IncBlind")) {
        // Only the small blind is read for a sit-and-go level; an ante in the file would be
        // ignored.
        sng.vecIncBlinds.push_back({.nSmallBlind = level.number("smallBlind")});
    }
    for (const auto& reward : match.child("Rewards").children("Reward")) {
        sng.vecRewards.push_back(readReward(reward, 0));
    }
    return sng;
}

}  // namespace

void MatchConfig::requestMttConfig() {
    ConfigFile::kMttMatches.request();
}

void MatchConfig::requestSngConfig() {
    ConfigFile::kSngMatches.request();
}

void MatchConfig::readMttConfig(std::string_view xml) {
    DataManager* data = DataManager::sharedDataManager();
    // Has to come before the adding: as the store keeps the first definition of an id, old
    // definitions would otherwise win over those of the new file.
    data->clearMttData();
    // Backwards, since the store keeps the first definition of an id and in the file the last one counts.
    const auto matches = ConfigFile::kMttMatches.parse(xml).children("Match");
    // If the file defines 5, 7 and 5 again, the later 5 is stored first and the earlier one is
    // then refused. If the later one is incomplete, it is skipped and the earlier one counts.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        if (!isComplete(*match, {"id", "name", "beginTime", "endTime"})) continue;
        const Game_Mtt_Data mtt = readMtt(*match);
        data->addMttData(mtt.nId, mtt);
    }
}

void MatchConfig::readSngConfig(std::string_view xml) {
    // Runs forwards, since adding replaces an earlier entry of the same id and so the last one in
    // the file counts here too. Nothing is cleared, so a match absent from the new file stays.
    for (const auto& match : ConfigFile::kSngMatches.parse(xml).children("Match")) {
        if (!isComplete(match, {"id", "needNum", "name", "needChip"})) continue;
        const Game_Sng_Data sng = readSng(match);
        DataManager::sharedDataManager()->addSngData(sng.nId, sng);
    }
}
