// The chip rain: chips fall through the window, growing as they come. It removes itself when all have passed.
#pragma once

#include "engine/scene/Node.h"

class ChipEffect : public engine::Node {
public:
    static engine::Ref<ChipEffect> create() { return engine::make<ChipEffect>(); }

    ChipEffect();

private:
    engine::Node* addChip(std::string_view picture, float heightAboveWindow);
    void fall();
};
