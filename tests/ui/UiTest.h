// The fixture of the widget tests: the sheets, the game's services, and a room behind what a test shows.
#pragma once

#include "app/AppDelegate.h"
#include "engine/layout/Layout.h"
#include "support/Stage.h"

class UiTest : public Stage {
protected:
    UiTest() {
        loadSheets();
        AppDelegate::startServices();
        const auto room = engine::Layout::create<engine::Node>("sprite", "room");
        room->setPosition(engine::windowSize().center());
        scene()->addChild(room, -1);
    }

    static void finger(engine::TouchPhase phase, engine::Point at) {
        engine::Director::shared().input().touch(phase, at);
    }
};
