// The elements that every layout may use.
#pragma once

#include <map>

#include "engine/layout/Layout.h"

namespace engine {

std::map<std::string, Layout::Maker, std::less<>> builtInKinds();

}  // namespace engine
