// The voice messages of the stand-ins: a chime stands in for every recording, and the web server holds a few under
// names that the room server's opponents announce.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace standin {

/// A WAV file of one second.
std::string chimeAsWave();

/// The file as the web server keeps an upload of it: in base64, whose "+" arrived as spaces.
std::string asUploaded(std::string_view file);

/// The names under which the web server holds the opponents' messages.
inline constexpr std::array<std::string_view, 3> kOpponentVoices = {"chime_1.aac", "chime_2.aac", "chime_3.aac"};

}  // namespace standin
