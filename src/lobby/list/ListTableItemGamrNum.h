// A dot for each seat of a listed room, lit for each player.
#pragma once

#include "engine/nodes/Sprite.h"

class ListTableItemGamrNum : public engine::Node {
public:
    void set(int seats, int players) {
        constexpr float kGap = 5;
        constexpr float kHeight = 30;
        removeAllChildren();
        float x = 0;
        for (int seat = 0; seat < seats; ++seat) {
            auto* dot = add<engine::Sprite>("selPoint2.png");
            dot->setX(x);
            x += dot->width() + kGap;
            if (seat < players) dot->add<engine::Sprite>("selPoint1.png")->setAnchor({});
        }
        setAnchor({0, 0.5f});
        setSize({x, kHeight});
    }
};
