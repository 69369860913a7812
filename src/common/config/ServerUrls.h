// The base URLs of the selected server. Each is worked out afresh, so it follows the downloaded domain.
#pragma once

#include <string>

/// The selected row of the server tables. Row 2 is the production server.
namespace ServerRow {

/// For the resource, configuration and voice servers and the phone-account login. The older login scene changes it.
inline int s_nSelectIndex = 2;
/// For the scripts of the platform channels.
inline int s_nPlatformSelectIndex = 2;

}  // namespace ServerRow

/// Of configuration files and pictures; append a path that begins with "/".
std::string getResBaseUrl();
/// Of the game's web services; ends with "/".
std::string getConfigUrl();
/// Of the voice server; ends with "/".
std::string getVoiceUrl();
