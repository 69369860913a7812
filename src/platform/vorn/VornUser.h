// The records of the platform's users: the own player and everyone else. Their texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vorn/VornTypes.h"

struct stVornUserBaseData {
    static constexpr int kBoy = 0;
    static constexpr int kGirl = 1;
    static constexpr int kUnknownSex = 2;
    static constexpr int kUndisclosedAge = -1;

    /// Forgets the user, all but the head picture, the VIP flag and the channel.
    void Init();

    bool isLoginVorn() const { return !id.empty(); }
    /// A guest's id is all digits, and the profile comes from a distribution channel.
    bool isGuestUser() const;
    bool isBoy() const { return sex == kBoy; }
    bool isGirl() const { return sex == kGirl; }
    bool isUnknow() const { return sex == kUnknownSex; }
    bool isVornVipUser() const { return vip; }
    std::string getConstellationText() const;
    std::string getAgeText() const;

    /// The head picture, or else the first small photo.
    std::string getHeadImageUrl() const;
    int getPhotoImageCount() const { return static_cast<int>(smallPhotos.size()); }
    /// Empty for an index outside the list.
    std::string getSmallPhotoImageByIndex(int index) const;
    std::string getLargePhotoImageByIndex(int index) const;

    std::string id;
    std::string nickname;
    std::string signText;
    std::string city;  ///< Known of the own player only.
    std::string headImageUrl;
    int constellation = 0;  ///< 1 to 12; 0 when it is not known.
    int sex = kUnknownSex;
    int age = 0;
    std::vector<std::string> smallPhotos;
    std::vector<std::string> largePhotos;
    bool vip = false;
    int platformValue = 3;
    int channelPlatform = 0;
    // The master score, which the profile panels fetch from the web.
    int webScore = 0;
    int webRank = -1;   ///< -1 when not ranked.
    int rankTrend = 0;  ///< -1 down, 0 unchanged, 1 up.
};

struct stVornUserData : stVornUserBaseData {
    static constexpr int kHiddenDistance = -2;
    static constexpr int kUnknownDistance = -1;

    bool IsInstallGame() const;
    std::int64_t getScore(enumRankScoreType type) const;
    void setScore(enumRankScoreType type, std::int64_t score);

    /// From the platform's text: metres, "隐身" or "未知".
    void onGenerateDistance(std::string_view text);
    std::string getDistanceString() const;

    float distance = 0;  ///< Metres.
    std::array<std::int64_t, kRankScoreTypeCount> scores{};
    bool installed = false;
};

struct stVornMainUserData : stVornUserBaseData {
    void Init();

    int ownExtra = 0;
};
