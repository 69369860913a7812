// The share of a player's hands that something happened in, as the profiles show it.
#pragma once

#include <cstdint>

/// In percent, truncated; 0 without hands. A record that counts more of them than the hands played, as no server
/// should send, is told in the log, and a share too large for an int stops at the largest one.
int handRate(std::uint32_t part, std::uint32_t hands);
