// The root of what the director shows.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    /// A scene that holds one layer.
    static Ref<Scene> with(Ref<Node> layer) {
        const auto scene = make<Scene>();
        scene->addChild(std::move(layer));
        return scene;
    }
};

}  // namespace engine
