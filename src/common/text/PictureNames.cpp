#include "common/text/PictureNames.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

std::string Tools::safeHead(std::string_view headId) {
    // The id ends up in a file name, so only the number is handed on.
    const int id = engine::leadingNumber<int>(headId).value_or(0);
    if ((id >= 100 && id <= 108) || (id >= 200 && id <= 208)) return std::to_string(id);
    engine::log::debug("Error headid");
    return "100";
}

std::string Tools::smallHeadPicture(std::string_view headId) {
    return "small_head" + safeHead(headId) + ".png";
}

std::string_view Utilities::vipToPath(int level) {
    if (level <= 2 || level > 20) return "0";
    if (level <= 4) return "1-2";
    return level <= 6 ? "5-6" : "7-8";
}
