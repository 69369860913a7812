// What no log of a journey may give away: the stand-ins' tokens, the salt and the keys of the settings, the rooms'
// passwords and passwords typed into a field that hides its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {
class Rooms;
}

namespace LogSecrets {

/// The tokens that the stand-ins hand out.
std::vector<std::string> standInTokens();
/// The salt and the keys of the settings in use, as they are and in hexadecimal, as the settings file gives them.
std::vector<std::string> settingsSecrets();
std::vector<std::string> roomPasswords(const standin::Rooms& rooms);

/// Whether `text` holds `word` with no letter or digit right before or after it, so that a short password such as
/// 123 is not found inside 12345, nor inside an amount written 123,456.
bool holdsWord(std::string_view text, std::string_view word);

/// Fails the running test for each secret in the log, and for each password that stands alone in it.
void expectNoneIn(std::string_view log, const std::vector<std::string>& secrets,
                  const std::vector<std::string>& passwords);

}  // namespace LogSecrets
