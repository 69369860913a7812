// Which screen makes the scene of each type.
#pragma once

#include <string_view>
#include <vector>

#include "common/SceneType.h"
#include "engine/scene/Scene.h"

/// Null for a type that has no scene.
engine::Ref<engine::Scene> createSceneOfType(SceneType type);

/// Every type that has a scene, in the order of the types.
std::vector<SceneType> sceneTypes();

/// A short name for logs and measurements, such as "main_menu"; empty for a type that has no scene.
std::string_view sceneName(SceneType type);
