// Pictures of what is on the screen, for sharing and for the history of hands.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Texture;
}

/// Without a node, a screenshot shows the running scene. A share picture is returned as a texture too.
namespace Utilities {

/// Saves the middle of the running scene as the share picture. What the scene draws now is sent to GL and read back a
/// band of rows a frame, and written off the game thread.
void onTaskshot(bool withSound);
/// Saves the share picture in the same way: `size` of the window's middle, with the node moved by `offset`.
void onScreenshot(bool withSound, std::optional<engine::Size> size = {}, engine::Node* node = nullptr,
                  engine::Point offset = {});
/// Saves the whole window as the share picture, with the shutter's sound, and returns it for showing: it is drawn at
/// once, and read back and written over the next frames.
engine::Ref<engine::Texture> onScreenshotToShow();
/// Calls `then` once the share picture last taken is written: in a later frame, or at once when it is. A picture that
/// could not be written is told with a toast, and `then` hears false; a share then has no file to read.
void whenShareSaved(std::function<void(bool)> then);
inline constexpr std::string_view kShareNotWritten = "分享失败";
/// The whole window, silently. The node is drawn at once; the file is read back and written over the next frames,
/// after which `written` hears whether it was.
void onScreenshot(engine::Node* node, const std::string& path, std::function<void(bool)> written = {});

std::string getFullFileName(std::string_view name);

}  // namespace Utilities
