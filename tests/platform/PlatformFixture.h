// The platform layer between the Java stand-in and a web server.
#pragma once

#include "common/config/Settings.h"
#include "desktop/java/JavaStandIn.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "support/EventRecorder.h"
#include "support/LogWatch.h"
#include "support/TestWorld.h"
#include "support/WebServer.h"

class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() { Settings::shared()->useWebServer(web.url()); }

    /// Long enough for a request, its answer and a request that the answer causes.
    static void settle() { TestWorld::runTimers(6 * TestWorld::kFrameSeconds); }

    /// Before anything has used the channel.
    static ChannelManager& channelOfType(ChannelType type) {
        Settings::shared()->channelType = type;
        return *ChannelManager::getIntance();
    }

    /// "path body" of each request so far.
    std::vector<std::string> webRequests() {
        settle();
        std::vector<std::string> lines;
        for (const WebServer::Request& request : web.requests()) lines.push_back(request.target + " " + request.body);
        return lines;
    }

    WebServer web;
    JavaStandIn java;
    EventRecorder events;
    CVornGenerate& platform = *CVornGenerate::sharedVornGenerate();
};
