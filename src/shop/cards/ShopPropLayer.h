// The packs of horns side by side in a strip that scrolls.
#pragma once

#include "engine/scene/Layer.h"

class ShopPropLayer : public engine::Layer {
public:
    ShopPropLayer();
};
