// The seasonal snowfall. There is one, and it follows the screens that add it from scene to scene.
#pragma once

#include "engine/scene/Node.h"

class SnowEffect : public engine::Node {
public:
    /// The caller adds it to itself.
    static SnowEffect* show();

    SnowEffect();

private:
    void entered() override { createParticel(); }
    void exited() override { removeAllChildren(); }
    void createParticel();
};
