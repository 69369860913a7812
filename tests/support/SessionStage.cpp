/*
 * Runs the game's services against the fixture's own servers, with the routes to the screens
 * replaced by notes in m_routeCalls. logIn() and enterRoom() each make a request, step a frame,
 * then send the server's answer by deliver(), which settles before it returns. Both finish by
 * emptying the server's bytes, the route calls and the events, so a test that follows them sees
 * only what it causes itself.
 */
#include "support/SessionStage.h"

#include "app/AppDelegate.h"
#include "common/Routes.h"
#include "common/config/Settings.h"
#include "session/CCommandHandle.h"
#include "session/OnlineEventManager.h"

SessionStage::SessionStage() {
    // The address and the salt are set before the services start, and the routes are replaced
    // before the first scene change.
    Settings::shared()->useWebServer(web.url());
    Settings::shared()->loginSalt = "12345678";
    loadSheets();
    AppDelegate::startServices();
    recordRoutes();
    java.announceStart();
    SceneManager::sharedSceneManager()->changeScene(SceneType::Login);
    settle();
}

void SessionStage::recordRoutes() {
    // The generic arguments let one helper fit routes of different signatures. "members {} {}"
    // called with 3 and 4 notes "members 3 4"; arguments beyond the placeholders are ignored. The
    // format is known only at run time, so fmt::runtime is required, and a placeholder without an
    // argument throws.
    const auto noting = [this](const char* format) {
        return [=, this](const auto&... arguments) {
            m_routeCalls.push_back(fmt::format(fmt::runtime(format), arguments...));
        };
    };
    // Drops the arguments, so a route may pass types that fmt cannot print.
    const auto notingOnly = [=](const char* name) { return [note = noting(name)](const auto&...) { note(); }; };
    // The scene is compared at each call, not when the route is set, so the result turns null as
    // soon as another scene is current.
    const auto sceneWhen = [](SceneType type) {
        return [=]() -> engine::Node* { return currentScene() == type ? scene() : nullptr; };
    };
    auto& to = routes();
    to.app.createScene = [](SceneType) { return engine::make<engine::Scene>(); };
    to.account.mainMenu = sceneWhen(SceneType::MainMenu);
    to.account.showLevelUp = noting("level up {} {} {}");
    to.account.showMaintenance = noting("maintenance {}");
    to.table.layer = sceneWhen(SceneType::Table);
    to.table.isLoading = [] { return currentScene() == SceneType::Loading; };
    to.table.isJoining = [this] { return isJoining; };
    // Besides noting the call, this raises the flag that the isJoining route reports, until leave
    // or enterRoom() lowers it.
    to.table.join = [this, note = noting("join")](float) {
        isJoining = true;
        note();
    };
    to.table.leave = [this, note = noting("leave")](float) {
        isJoining = false;
        note();
    };
    to.table.markLoadingReady = noting("ready");
    to.table.prolongLoading = noting("prolong {}");
    to.table.leaveToMainMenu = noting("leave to main menu");
    to.table.startBlindCountdown = noting("blind countdown {}");
    to.table.showTutorialOffer = noting("tutorial offer");
    to.table.showTutorialEnd = noting("tutorial end");
    to.table.showTutorialHint = noting("tutorial hint");
    to.club.showClubs = noting("clubs {}");
    to.club.readLevels = noting("club levels {}");
    to.club.showMembers = noting("members {} {}");
    to.club.showJoinRequests = noting("join requests {} {}");
    to.club.showNameCheck = noting("club name {}");
    to.club.closePage = noting("close club page");
    to.tournament.showStartNotice = notingOnly("start notice");
    to.tournament.warnOfStart = notingOnly("start warning");
    to.activity.showBrokePanel = noting("broke panel");
    // Only the text is noted; the node pointer would not be formatted.
    to.activity.showSignIn = [note = noting("sign in {}")](engine::Node*, std::string_view json) { note(json); };
    to.shop.showDiamondAwards = notingOnly("diamond awards");
}

// Each value is written at a fixed offset. The session key at 181 is the one that visit() sends by
// default, so the two must stay the same.
Wire SessionStage::roleData() {
    return Wire(2, 1, 249).u32(6, kOwnId).text(10, "u1001").text(59, "tom").u64(112, kOwnChips).u32(181, kSessionKey);
}

void SessionStage::logIn() {
    CCommandHandle::sharedCommondHandle()->onRequestLogin(WireServer::kAddress, loginServer.port(), "u1001", "tom");
    driver.step();
    fromLogin(Wire(1, 2, 7));
    fromLogin(roleData());
    loginServer.takeBytes();
    takeRouteCalls();
    events.clear();
}

void SessionStage::enterRoom(int roomId, int serverType, int capacity) {
    OnlineEventManager::onRequestEnterRoom(WireServer::kAddress, roomServer.port(), roomId, enumGameRoomType::Junior);
    driver.step();
    // From 44 on the fields lie back to back: two of four bytes at 44 and 48, one byte at 52, then
    // two of eight bytes at 53 and 61. Widening one would overwrite the next.
    auto room = Wire(3, 10, 137).u32(6, roomId).u8(10, serverType).u32(44, 50).u32(48, 100).u8(52, capacity);
    fromRoom(room.u64(53, 4'000).u64(61, 20'000));
    // A join noted earlier would otherwise leave the table's messages held.
    isJoining = false;
    SceneManager::sharedSceneManager()->changeScene(SceneType::Table);
    driver.step();
    roomServer.takeBytes();
    takeRouteCalls();
    events.clear();
}

void SessionStage::deliver(WireServer& server, const Wire& message) {
    server.send(message);
    settle();
}

// The message is taken by value, so the caller's own stays as it was. An offset of 30 puts the
// address at 30 and the port at 50.
Wire SessionStage::withRoomServer(Wire message, int offset) const {
    return message.text(offset, WireServer::kAddress).u16(offset + 20, roomServer.port());
}

Wire SessionStage::visit(int function, int size, int sessionKey) {
    return Wire(3, function, size).u32(6, kOwnId).text(10, "u1001").u32(59, sessionKey);
}

void SessionStage::setSwitch(std::string_view name, bool on) {
    // fmt writes the bool as a word, so a switch turned on carries value="true".
    postEvent(
        Event::AppConfigDownloaded,
        fmt::format(R"(<Root><Config><{} version="1.0.0" platform="android" value="{}"/></Config></Root>)", name, on));
}

std::vector<int> SessionStage::takeEventIds() {
    std::vector<int> ids;
    for (const Event id : events.ids) ids.push_back(static_cast<int>(id));
    events.clear();
    return ids;
}
