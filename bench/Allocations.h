// Counts calls of operator new, which this program replaces.
#pragma once

#include <cstdint>

namespace Allocations {

/// Made by the calling thread since it started.
std::uint64_t count();

}  // namespace Allocations
