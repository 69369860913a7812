// The hooks that every button press and every node's exit pass through.
#pragma once

#include "engine/widgets/Control.h"

class CUIEvents {
public:
    static void install();

    /// Plays the click.
    static void onUIEventCallBack(engine::Node* sender, engine::ControlEvent event);
    /// A node that has left the stage no longer waits for a downloaded picture.
    static void onNodeExit(engine::Node* node);
};
