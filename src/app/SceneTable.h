// Which screen makes the scene of each type.
#pragma once

#include "common/SceneType.h"
#include "engine/scene/Scene.h"

/// Null for a type that has no scene.
engine::Ref<engine::Scene> createSceneOfType(SceneType type);
