/*
 * Receives what both server links deliver and passes it to CCommandHandle, or keeps copies while
 * the common sprite sheets load. The event for a loaded sheet starts the replay once none of them
 * is loading any more. Socket errors come here too, and the current game state decides between
 * reconnecting and logging out.
 */
#include "session/CConnectSocket.h"

#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "common/text/Localization.h"
#include "engine/core/Log.h"
#include "session/Notices.h"
#include "session/OnlineEventManager.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

bool areCommonSheetsLoading() {
    return CSpriteFileManager::shareSpriteFileManager()->isCommonLoading();
}

}  // namespace

CConnectSocket* CConnectSocket::shared() {
    static auto* instance = new CConnectSocket;
    return instance;
}

CConnectSocket::CConnectSocket() {
    // The observer is never removed, which fits an instance that is never deleted.
    EventManager::sharedEventManager()->addObserver(this);
}

void CConnectSocket::onSocketError() {
    const auto state = CGameState::shareGameState()->get();
    // Outside a login the session can be resumed, so a reconnect is tried. A failure while logging
    // in or logging in again ends in a logout and a notice instead.
    if (state != enumGameState::TcpLogin && state != enumGameState::ReLogin) return OnlineEventManager::onReConnect();
    OnlineEventManager::onLogOut(true);
    const auto key = System::isNetAvailable() ? "tip_server_disconn" : "tip_server_disconn2";
    showLogOutNotice(Localization::localizationString(key));
}

void CConnectSocket::onReceiveData(Proto::Bytes message) {
    const auto id = Proto::idOf(message);
    engine::log::debug("pCmd->funID {}  pCmd->modID {} ", id.funID, id.modID);
    if (areCommonSheetsLoading()) {
        // Copied, because the message has to outlast this call.
        m_held.emplace_back(message.begin(), message.end());
    } else {
        CCommandHandle::sharedCommondHandle()->HandleCommand(message);
    }
}

void CConnectSocket::onEventDone(Event id, const EventData&) {
    // The event comes for any sheet, so the replay waits until the last common one has finished.
    if (id == Event::SpriteSheetLoaded && !areCommonSheetsLoading()) HandleCommandDataBuffer();
}

void CConnectSocket::HandleCommandDataBuffer() {
    // One by one, because a handler that ends the session drops the rest.
    while (!m_held.empty()) {
        // Moved out and erased before the call, so a handler that clears or extends m_held cannot
        // destroy the message it is working on.
        const auto message = std::move(m_held.front());
        m_held.erase(m_held.begin());
        CCommandHandle::sharedCommondHandle()->HandleCommand(message);
    }
}
