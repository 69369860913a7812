// How the session tells the player something. A text may be UTF-8 or, as servers send it, GBK.
#pragma once

#include <string_view>

void showToast(std::string_view text);

/// These three open the one-button dialog.
void showNotice(std::string_view text);
/// Also ends the session.
void showLogOutNotice(std::string_view text);
/// Chips rain down when the player closes it.
void showRewardNotice(std::string_view text);
