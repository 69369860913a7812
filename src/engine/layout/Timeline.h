// The looping animation that a layout can give a node.
#pragma once

#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace engine {

/// The tag of the action, for an owner that wants to stop it.
inline constexpr int kTimelineTag = 0x71E;

void runTimeline(Node& node, const LayoutElement& timeline, std::string_view layout);

}  // namespace engine
