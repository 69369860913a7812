#include "app/SceneTable.h"

#include <map>

engine::Ref<engine::Scene> createSceneOfType(SceneType type) {
    static const std::map<SceneType, engine::Ref<engine::Scene> (*)()> kMakers{
        // By type.
    };
    const auto maker = kMakers.find(type);
    return maker == kMakers.end() ? nullptr : maker->second();
}
