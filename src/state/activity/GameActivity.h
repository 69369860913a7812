// The activities, which are time-limited promotions, as their downloaded file defines them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/cards/Card.h"
#include "state/config/RichTextFormat.h"

enum class ActivityType { CardParty = 0, HandsPlayed = 1, LoginDays = 2 };
enum class ActivityStatus : std::uint8_t { Running = 0, Claimable = 1, Claimed = 2 };

struct ActivityInfo {
    std::string name;  ///< Also the key of its reward list.
    std::string tips;
    ActivityType type = ActivityType::CardParty;
};

using GameActivityExplain = RichTextFormat;

/// One reward of an activity.
struct GameActivityProperty {
    int id = 0;
    ActivityType type = ActivityType::CardParty;
    int itemid = 0;    ///< The prize's catalogue id.
    int totalnum = 0;  ///< The number of prizes.
    int roomtype = -1;
    HandType poketype = HandType::None;  ///< The hand that a card-party item collects, `pokenum` times.
    int days = 0;
    int pokenum = 0;
    int playnum = 0;
    int value = 0;  ///< The prize in chips.
    std::string award_pic;
    std::string text;
    std::vector<GameActivityExplain> explains;
    std::uint8_t gamerInfoType = 0;  ///< The contact form that a claim needs; 0 for none.

    // The server's state of a card-party item.
    std::uint32_t leftaward = 0;
    std::uint16_t progress = 0;
    ActivityStatus status = ActivityStatus::Running;
    std::vector<std::string> winners;  ///< Platform ids.
    bool winnersRequested = false;
};

struct GameActivity {
    /// In file order.
    static inline std::vector<ActivityInfo> ACTIVITYINFOVEC;
    /// The first activity of the last file that had one.
    static inline ActivityInfo ACTIVITYINFO;

    /// Requests the file unless DataManager holds its lists already.
    static void requestConfig();
    /// Replaces the definitions and hands their rewards to DataManager.
    static void parseConfig(std::string_view xml);
};
