// The sound of a button, which the state can replace for one click.
#pragma once

namespace Utilities {

void PlayCommonButtonClickSound();

}  // namespace Utilities
