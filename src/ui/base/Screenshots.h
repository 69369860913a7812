// Pictures of what is on the screen, for sharing and for the history of hands.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Texture;
}

/// Without a node, a screenshot shows the running scene. A share picture is returned as a texture too.
namespace Utilities {

/// Saves the middle of the running scene as the share picture.
engine::Ref<engine::Texture> onTaskshot(bool withSound);
/// Saves the share picture: `size` of the window's middle, with the node moved by `offset`.
engine::Ref<engine::Texture> onScreenshot(bool withSound, std::optional<engine::Size> size = {},
                                          engine::Node* node = nullptr, engine::Point offset = {});
/// The whole window, silently. The node is drawn at once; the file is read back and written over the next frames.
void onScreenshot(engine::Node* node, const std::string& path);

std::string getFullFileName(std::string_view name);

}  // namespace Utilities
