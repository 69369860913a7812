// Sprinkles small stars that rise, grow and fade near the node's origin.
#pragma once

#include "engine/scene/Layer.h"

class ActivityEffect : public engine::Layer {
public:
    ActivityEffect();

private:
    void addStar();
};
