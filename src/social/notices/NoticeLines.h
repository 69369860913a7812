// Breaks a broadcast into the one or two lines of its row in the notice panel.
#pragma once

#include <vector>

#include "state/features/BroadcastStore.h"

struct NoticePiece {
    DropText run;
    float x = 0;
    bool onSecondLine = false;
};

/// The first run, usually the sender's name, is never broken, and the second line is indented by it unless it fills the
/// first line by itself. All pieces have
/// its font size. What does not fit two lines gives way to "...".
std::vector<NoticePiece> breakNotice(const DropConfig& notice, float width);
