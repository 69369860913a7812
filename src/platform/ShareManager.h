// Shares to WeChat.
#pragma once

#include <string_view>

// Offers sharing to a chat or the timeline through one shared object. The enumerators cross to
// Java as plain integers, so renumbering them changes the target.
enum class SharePlaType { Chat = 0, Timeline = 1 };

class ShareManager {
public:
    static ShareManager* getIntance();

    void share(std::string_view title, std::string_view text, SharePlaType target);
    void shareToWeChat(SharePlaType target, std::string_view title, std::string_view text, std::string_view picture,
                       std::string_view link, std::string_view tag);
    /// Shares the game's promotion.
    void shareToWeChat2(SharePlaType target);
};
