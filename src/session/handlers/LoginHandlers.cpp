/*
 * Carries a login from the server's first answer to the lobby, or back to the logged-out state
 * when it is refused or the player is kicked. A successful OnLoginResult just announces that role
 * data are awaited; OnInitRoleCmd does the rest once they arrive. It fills the shared client
 * state, switches the scene, posts the events and finally tells the login server that the role is
 * ready.
 */
#include "session/handlers/LoginHandlers.h"

#include "common/SceneManager.h"
#include "common/device/JavaClasses.h"
#include "common/events/EventManager.h"
#include "common/text/Localization.h"
#include "net/ServerLinks.h"
#include "platform/CGameState.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/Notices.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "state/config/tableConfig.h"
#include "state/tournament/MatchConfig.h"
#include "ui/dialogs/ProgressHUD.h"

namespace handlers {
namespace {

void storeRole(const Proto::stInitRole& init) {
    auto& state = clientState();
    state.setMainUserData(init.role, init.sessionKey);
    state.loginSessionKey = init.sessionKey;
    state.giftsLeft = init.giftsLeft;
    state.tutorialState = init.tutorialState;
    state.hallTipSeen = init.hallTipSeen != 0;
    state.friendRequestsLeft = init.friendRequestsLeft;
    state.reliefLeft = init.reliefLeft;
    state.brokeLine = init.brokeLine;
}

void enterLobby() {
    auto* scenes = SceneManager::sharedSceneManager();
    // Must be read before the next line overwrites the game state with Lobby, or a reconnect could
    // no longer be told from a first login.
    const bool reconnected = CGameState::shareGameState()->get() == enumGameState::ReLogin;
    CGameState::shareGameState()->set(enumGameState::Lobby);
    // The table stays up for a moment, in which the server may send the player back to the seat.
    if (reconnected && currentScene() == SceneType::Table) return scenes->onDelayChangeMainScene();
    ProgressHUD::hide();
    scenes->changeScene(SceneType::MainMenu);
}

void storeTournaments(const Proto::stInitRole& init) {
    clientState().loginSngId = init.sngID;
    // An sngID of 0 means no such tournament to fetch settings for, whereas the MTT settings below
    // are requested at every login.
    if (init.sngID != 0) MatchConfig::requestSngConfig();
    clientState().addMttInfo(init.mttInfo);
    MatchConfig::requestMttConfig();
}

}  // namespace

void OnLoginResult(const Proto::ListView<Proto::stLoginResult>& answer) {
    // Result 0 is success. Everything below the block handles a refusal, whose code goes to the
    // analytics and whose text goes into the notice.
    if (answer->result == 0) {
        postEvent(Event::RoleDataAwaited);
        tableConfig::getInstance()->init();
        return;
    }
    ProgressHUD::hide();
    OnlineEventManager::onLogOut(true);
    showLogOutNotice(answer.text());
    CUmengGenerate::sharedUmengGenerate()->onEventLoginServerError(answer->result);
    ChannelManager::getIntance()->loginOut();
}

void OnLoginKicked(const Proto::stLoginKicked& kick) {
    using enum Proto::stLoginKicked::Reason;
    // Every reason except LoggedInElsewhere gets the general kick text. Reasons above Kicked have
    // no text of their own, so their number is appended to let it be reported.
    auto text = Localization::localizationString(kick.reason == LoggedInElsewhere ? "loginKickUser_Replace"
                                                                                  : "loginKickUser_Kicked");
    if (kick.reason > Kicked) text += fmt::format(" reason = {}", kick.reason);
    LoginDisConnect();
    CVornGenerate::sharedVornGenerate()->ClearAll();
    showLogOutNotice(text);
}

void OnInitRoleCmd(const Proto::stInitRole& init) {
    // The role comes first, since the lobby and the listeners of the two events below read it from
    // the client state.
    storeRole(init);
    enterLobby();
    postEvent(Event::RoleDataArrived);
    postEvent(Event::RoleDataRefreshed);
    CUmengGenerate::sharedUmengGenerate()->onEventLoginSuccess();
    storeTournaments(init);
    clientState().setBuyFirstYear(init.firstYearBought != 0);
    clientState().setBuyFirstPack(init.firstPackBought != 0);
    clientState().setLastBuyId(init.lastBuyID);
    // Sent last, when the role, tournament and purchase data of this message are all stored.
    SendLoginServerData(Proto::stRoleReadyC());
}

void onRespstEverLoginS(const Proto::stEverLogin& notice) {
    // The platform activity is told of a created role just for a player who has not logged in
    // before.
    if (notice.hasLoggedInBefore) return;
    auto* platform = CVornGenerate::sharedVornGenerate();
    Java::kActivity.call("sendCreateRole", platform->GetVornMainUserData()->id, platform->getLoginToken());
}

}  // namespace handlers
