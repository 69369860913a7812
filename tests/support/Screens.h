// Pictures of screens, for the gallery that scripts/test writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Writes build/screens/<name>.png. Fails the test when there are nodesOffScreen().
void saveScreen(std::string_view name);

/// Describes each visible text or button that reaches off the screen and has no clipping ancestor.
std::vector<std::string> nodesOffScreen();
