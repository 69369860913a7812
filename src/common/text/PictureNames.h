// Which packaged picture stands for a head id or a VIP level.
#pragma once

#include <string>
#include <string_view>

namespace Tools {

/// The id itself when there is a picture for it, otherwise "100".
std::string safeHead(std::string_view headId);
/// The head as a frame of 96 units, for seats and lists. Frames of one sheet share a draw call.
std::string smallHeadPicture(std::string_view headId);

}  // namespace Tools

namespace Utilities {

/// The group of pictures of a VIP level.
std::string_view vipToPath(int level);

}  // namespace Utilities
