// What is known about the running application as a whole.
#pragma once

#include <string_view>

/// The version that configuration entries are compared with and that the web logins report.
inline constexpr std::string_view kClientVersion = "2.00.7";

namespace Utilities {

/// Seconds of frame time since the start. The scene manager keeps both values.
inline float s_fUtilitiesTime = 0;
/// False while the app is not in front, and for a second after it has come back. No effects play then.
inline bool s_bApplicationActive = true;

}  // namespace Utilities
