// The spinner: twelve dots that fade in turn, in a circle around the node's position.
#pragma once

#include "engine/scene/Node.h"

class Waitting : public engine::Node {
public:
    static engine::Ref<Waitting> create() { return engine::make<Waitting>(); }

    Waitting();

    void removeSelf() { removeFromParent(); }
};
