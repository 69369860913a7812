/*
 * Stores rewards and activity data, and opens the matching offers if a suitable screen is there.
 * An offer that finds no screen is pushed as raw bytes to CCommandHandle, to wait for the main
 * menu. Login days and played rounds need no screen and are passed on by events.
 */
#include "session/handlers/RewardHandlers.h"

#include "common/Routes.h"
#include "common/events/EventManager.h"
#include "common/text/Encoding.h"
#include "platform/channel/ChannelManager.h"
#include "session/CCommandHandle.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"

namespace handlers {
namespace {

/// The screen on which a notice may open now, if any.
engine::Node* screenForNotice(engine::Node* preferred = nullptr) {
    // Unless the replay state is Free, even a preferred screen is turned down, so the notice joins
    // the queue.
    if (clientState().mainMenuReplay != MainMenuReplay::Free) return nullptr;
    if (preferred) return preferred;
    // The main menu goes before the table layer. The result is null if neither exists, and callers
    // must check for that.
    auto* mainMenu = routes().account.mainMenu();
    return mainMenu ? mainMenu : routes().table.layer();
}

void waitForMainMenu(Proto::Bytes message) {
    CCommandHandle::sharedCommondHandle()->PushMainMenuCommand(message);
}

}  // namespace

void onTaskHandle(const Proto::ListView<Proto::stNoticeQuest>& tasks) {
    CTaskManager::shareTaskManager()->setData(tasks);
}

void OnPopGuide(const Proto::stPopGuide& offer) {
    if (!ChannelManager::getIntance()->getConfig().guide) return;
    // Tests the main menu directly instead of through screenForNotice, so an open table does not
    // count as a place for this offer.
    if (!routes().account.mainMenu()) return waitForMainMenu(Proto::bytesOf(offer));
    clientState().onTutorialOffered();
    routes().table.showTutorialOffer();
}

void onSignEvery(const Proto::ListView<Proto::stSignEvery>& signIn) {
    auto* screen = screenForNotice();
    if (!screen) return waitForMainMenu(Proto::bytesOf(signIn));
    routes().activity.showSignIn(screen, Utilities::eitherToUTF8(signIn.text()));
}

void OnJueriHandle(const Proto::stDiamondAwardS& awards) {
    // Awards that are all zero are dropped before they can replace the stored ones; a single
    // nonzero entry lets the message through.
    if (std::ranges::all_of(awards.held, std::logical_not())) return;
    clientState().setDiamonAwards(awards);
    // The awards are already stored at this point, so showNow decides about the window alone.
    if (!awards.showNow) return;
    auto* screen = screenForNotice(routes().social.mailWindow());
    if (!screen) return waitForMainMenu(Proto::bytesOf(awards));
    routes().shop.showDiamondAwards(screen, awards);
}

void onGetLogonsInfoS(const Proto::stGetLogonsInfoS& days) {
    clientState().setActivityLoginInfo(days);
    postEvent(Event::LoginDaysInfo, &days);
}

void onGetPlayRoundSInfoS(const Proto::stGetPlayRoundSInfoS& hands) {
    clientState().setActivityPlayRoundSInfo(hands);
    postEvent(Event::PlayRoundsInfo, &hands);
}

}  // namespace handlers
