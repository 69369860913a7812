// The sound that stands in for a voice recording.
#pragma once

#include <string>

/// A WAV file of one second.
std::string chimeAsWave();
