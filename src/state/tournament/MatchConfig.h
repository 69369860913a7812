// Requests the two tournament files and reads them into DataManager. A match that lacks a required part is skipped.
#pragma once

#include <string_view>

namespace MatchConfig {

void requestMttConfig();
void requestSngConfig();

/// Replaces all multi-table definitions; a text that does not parse leaves none.
void readMttConfig(std::string_view xml);
/// Adds to the sit-and-go definitions, replacing those of the same id.
void readSngConfig(std::string_view xml);

}  // namespace MatchConfig
