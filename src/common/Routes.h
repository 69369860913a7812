// Every call that goes up the order of folders, grouped by the folder that serves it. app/RouteTable.cpp fills them.
// Records of higher folders appear here as declarations only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Route.h"
#include "common/SceneType.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

struct Routes {
    struct App {
        /// Null for a type that has no scene.
        Route<engine::Ref<engine::Scene>(SceneType)> createScene{"app.createScene"};
    } app;

    struct Account {
        Route<void(std::string_view body)> showMaintenance{"account.showMaintenance"};
    } account;

    struct Lobby {
        Route<void()> clearGameHallPlayData{"lobby.clearGameHallPlayData"};
    } lobby;

    struct Table {
        /// Puts the loading scene that has just been created into join mode.
        Route<void(float barSeconds)> join{"table.join"};
        Route<void(const std::string& path)> saveDeskScreenshot{"table.saveDeskScreenshot"};
    } table;

    struct Club {
    } club;

    struct Tournament {
        Route<void(std::uint32_t matchId)> removeStartReminder{"tournament.removeStartReminder"};
    } tournament;

    struct Activity {
    } activity;

    struct Social {
    } social;

    struct Shop {
        Route<void(engine::Node* parent, bool flag, std::string_view source, int tab, bool exchangeGuide)> open{
            "shop.open"};
    } shop;

    struct Session {
        Route<void(bool withPlatform)> logOut{"session.logOut"};
        /// Reconnects or logs out. The reason is a SocketError.
        Route<void(int reason)> onSocketError{"session.onSocketError"};
    } session;

    struct Platform {
        Route<void()> moveTaskToBack{"platform.moveTaskToBack"};
        Route<void()> shake{"platform.shake"};
        /// The city of the user who is logged in to the platform.
        Route<std::string()> ownCity{"platform.ownCity"};
    } platform;

    struct Ui {
        /// False when the sprite is not on stage or the file is no picture.
        Route<bool(engine::Node* sprite, const std::string& path, const std::string& mask)> showDownloadedPicture{
            "ui.showDownloadedPicture"};
        Route<void(std::string_view text)> toast{"ui.toast"};
        Route<void()> hideWaitIndicator{"ui.hideWaitIndicator"};
    } ui;

    struct State {
        Route<std::int32_t()> ownCharId{"state.ownCharId"};
    } state;

    struct Net {
        Route<void(const std::string& url)> requestAppConfig{"net.requestAppConfig"};
    } net;
};

Routes& routes();
