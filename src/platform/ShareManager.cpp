/*
 * Passes each share request to the Java side through kWeChat and returns without a result.
 */
#include "platform/ShareManager.h"

#include "common/config/Settings.h"
#include "common/device/JavaClasses.h"

ShareManager* ShareManager::getIntance() {
    static auto* instance = new ShareManager;
    return instance;
}

// Arguments go over by position: the target comes last here but first in shareToWeChat(), so the
// two calls cannot be swapped by name alone.
void ShareManager::share(std::string_view title, std::string_view text, SharePlaType target) {
    Java::kWeChat.call("share", title, text, static_cast<int>(target));
}

void ShareManager::shareToWeChat(SharePlaType target, std::string_view title, std::string_view text,
                                 std::string_view picture, std::string_view link, std::string_view tag) {
    Java::kWeChat.call("shareToWeChat", static_cast<int>(target), title, text, picture, link, tag);
}

void ShareManager::shareToWeChat2(SharePlaType target) {
    shareToWeChat(target, "丢下香烟放下啤酒 一起TamrelVeziv",
                  "吃饭睡觉打豆豆。我说这套都过时了，现在流行有事没事玩Veziv!", "iPhone/Images/commons/share.png",
                  Settings::shared()->promotionPageUrl, "durnhold");
}
