// The voices in which the players at a table announce their actions.
#pragma once

#include "common/sound/Sounds.h"

namespace Utilities {

/// In a man's or a woman's voice, going by the platform's profile of whoever has the seat.
void PlayPersonSound(enumPersonSound type, int seat);

}  // namespace Utilities
