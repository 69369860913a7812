// Draws the runs of a broadcast, emoji included.
#pragma once

#include "engine/scene/Node.h"
#include "state/features/BroadcastStore.h"

/// One line as wide as its text, anchored at the middle of its left edge.
engine::Ref<engine::Node> makeBroadcastText(const DropText& run);
