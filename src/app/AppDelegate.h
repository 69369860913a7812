// The life of the application as a host sees it. All of it runs on the game thread.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

class AppDelegate {
public:
    /// Once, when the surface first exists and the host has set the folders and installed its services.
    static void launch(engine::Size surfacePixels);
    static void enterBackground();
    static void enterForeground();
    /// Clears the stage and ends the background threads and the sound.
    static void shutDown();

    /// Makes the digest of the text the account of the session.
    static void setUserAccount(std::string_view account);

    /// Launch without a first scene, for a test that shows a screen of its own.
    static void startServices();
};
