// What the operator has to say: the notices of the announcement board and the lines of the broadcast bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/wire/Traffic.h"

namespace standin {

/// The texts go into XML attributes as they are.
struct Notice {
    std::string title;
    std::vector<std::string> paragraphs;
    std::string picture;  ///< Below notice/ on the web server.
};

std::vector<Notice> standingNotices();
Message noticeList(const std::vector<Notice>& notices);

/// The lines come round again when `number` runs past the last.
std::string_view routineBroadcast(std::size_t number);

}  // namespace standin
