/*
 * Turns the raw values of user records into display text and guards the lookups by index. Special
 * numbers stand for missing facts: an age of -1, or a distance of -1 or -2. The distance parser
 * and formatter share the same two words, so a hidden or unknown distance comes out as the text it
 * came in as.
 */
#include "platform/vorn/VornUser.h"

#include "engine/core/Numbers.h"

namespace {

constexpr std::string_view kHidden = "隐身";
constexpr std::string_view kUnknown = "未知";
// The position is the constellation number, with the unknown text at 0 and the twelve signs from
// 1.
constexpr std::array<std::string_view, 13> kConstellations{kUnknown, "白羊座", "金牛座", "双子座", "巨蟹座",
                                                           "狮子座", "处女座", "天秤座", "天蝎座", "射手座",
                                                           "摩羯座", "水瓶座", "双鱼座"};

std::string textAt(const auto& texts, int index) {
    // The index stays signed and is compared with the signed size, so a negative one gives an
    // empty string too.
    return index >= 0 && index < std::ssize(texts) ? std::string(texts[index]) : "";
}

}  // namespace

// The new value is complete before it is assigned, so the three kept fields survive. A field added
// to the struct is reset unless it is listed here, in order of declaration.
void stVornUserBaseData::Init() {
    *this = {.headImageUrl = headImageUrl, .vip = vip, .channelPlatform = channelPlatform};
}

bool stVornUserBaseData::isGuestUser() const {
    // An empty id passes as well, since it has no character that is not a digit.
    return id.find_first_not_of("0123456789") == std::string::npos;
}

std::string stVornUserBaseData::getConstellationText() const {
    return textAt(kConstellations, constellation);
}

std::string stVornUserBaseData::getAgeText() const {
    return age == kUndisclosedAge ? "保密" : std::to_string(age);
}

std::string stVornUserBaseData::getHeadImageUrl() const {
    return headImageUrl.empty() ? textAt(smallPhotos, 0) : headImageUrl;
}

std::string stVornUserBaseData::getSmallPhotoImageByIndex(int index) const {
    return textAt(smallPhotos, index);
}

std::string stVornUserBaseData::getLargePhotoImageByIndex(int index) const {
    return textAt(largePhotos, index);
}

bool stVornUserData::IsInstallGame() const {
    // A score other than zero counts as proof of the game even when the flag is not set.
    return installed || std::ranges::any_of(scores, [](std::int64_t score) { return score != 0; });
}

std::int64_t stVornUserData::getScore(enumRankScoreType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < scores.size() ? scores[index] : 0;
}

void stVornUserData::setScore(enumRankScoreType type, std::int64_t score) {
    // A score for the Unknown type is dropped.
    if (const auto index = static_cast<std::size_t>(type); index < scores.size()) scores[index] = score;
}

void stVornUserData::onGenerateDistance(std::string_view text) {
    if (text == kHidden) {
        distance = kHiddenDistance;
    } else if (text == kUnknown) {
        distance = kUnknownDistance;
    } else {
        // Text in which no number is found counts as 0 metres.
        distance = engine::leadingNumber<float>(text).value_or(0);
    }
}

std::string stVornUserData::getDistanceString() const {
    // Truncation lets fractions match the special values: -1.5 becomes -1, unknown. A value of
    // -0.5 matches neither and gives an empty text, while 1500 gives "1.50 km".
    if (std::trunc(distance) == kHiddenDistance) return std::string(kHidden);
    if (std::trunc(distance) == kUnknownDistance) return std::string(kUnknown);
    return distance < 0 ? "" : fmt::format("{:.2f} km", distance / 1000);
}

void stVornMainUserData::Init() {
    stVornUserBaseData::Init();
    // The base Init() assigns only the base part, so this field needs its own reset.
    ownExtra = 0;
}
