// Shortcuts for reading JSON.
#pragma once

#include "engine/io/JsonValue.h"

namespace Utilities {

/// A file of the bundle; null, with an error in the log, when it is missing or damaged.
engine::JsonValue getJsonFromFile(std::string_view path);
/// The text of one member; empty when there is none.
std::string getJsonValueByText(std::string_view json, std::string_view key);

}  // namespace Utilities
