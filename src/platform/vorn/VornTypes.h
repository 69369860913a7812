// The small types in which the platform's lists, shares and failures are described.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class enumRankScoreType { PersonalScore, WeekWin, LoveScore, MasterScore, Unknown };
inline constexpr std::size_t kRankScoreTypeCount = 4;

enum class RankListKind { Friend, World, Area };
inline constexpr std::size_t kRankListKindCount = 3;

enum class enumGetVornDataType { All, Installed, NotInstalled };

enum class enumShareType { Share, Invitation };

/// The picture of a share to the feed. Every value but the promotion stands for the screenshot.
enum class enumCameraShareType { Screenshot = 0, Promotion = 4 };

struct stMySelfRankDataInfo {
    std::int64_t score = 0;
    int rank = 0;  ///< From 1; 0 when the player is not on the list.
};

/// The data of the events that report a failed platform request.
struct PlatformFailure {
    int code = 0;
    std::string message;
    enumRankScoreType scoreType = enumRankScoreType::PersonalScore;  ///< Of a failed rank list.
};
