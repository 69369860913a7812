/*
 * Routes received messages to the handlers in the command table and starts the login and room
 * connections. Bytes come in through CConnectSocket, which the constructor sets as listener on
 * both links, and go on to HandleCommand. That either dispatches them or, during a join, holds
 * table messages until HandlePushGameLogicCommand replays them. A second queue keeps messages for
 * the main menu and is replayed separately. Logging in connects first, then sends a signed request
 * and sets the game state, which CConnectSocket consults when a socket fails.
 */
#include "session/CCommandHandle.h"

#include "common/Routes.h"
#include "common/config/Settings.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "common/text/Localization.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Login.h"
#include "proto/RoomEntry.h"
#include "session/CConnectSocket.h"
#include "session/Claims.h"
#include "session/Notices.h"
#include "state/DataManager.h"

namespace {

constexpr int kReEnterSeconds = 3;

// During a join the messages of the room module wait, except the two that answer the entry
// request. Those must get through, because the join depends on its answer.
bool mustWaitForTable(Proto::MessageId id) {
    const bool answersEntry = id == Proto::stRoomInfo::id || id == Proto::stEnterRoomFail::id;
    return id.modID == Proto::kRoomModule && !answersEntry && routes().table.isJoining();
}

bool connectOrTell(TcpSocket& socket, const std::string& ip, int port) {
    // The old connection goes first, even when there is no network, so after a failure the link is
    // closed and not left on the earlier server.
    socket.disconnect();
    if (System::isNetAvailable() && socket.connect(ip, port)) return true;
    showNotice(Localization::localizationString("tip_server_disconn2"));
    return false;
}

template <class Request>
void signAndSend(Request request, std::string_view signedText) {
    // Ticks must be set before the signature, which covers them. The parts are joined without
    // separators: account "a", text "bc", ticks 7 and salt "s" give the MD5 of "abc7s". The plus
    // passes a copy of ticks, since a packed field cannot be bound to a reference.
    request.ticks = static_cast<std::uint32_t>(System::getCurrTime());
    request.signature = System::getMD5String(
        fmt::format("{}{}{}{}", request.account.view(), signedText, +request.ticks, Settings::shared()->loginSalt));
    SendLoginServerData(request);
}

}  // namespace

CCommandHandle* CCommandHandle::sharedCommondHandle() {
    static auto* instance = new CCommandHandle;
    return instance;
}

CCommandHandle::CCommandHandle() {
    // Creates CConnectSocket if need be. Its constructor must not call sharedCommondHandle(),
    // because this instance is still being initialised.
    ServerLinks::shared()->login.setListener(CConnectSocket::shared());
    ServerLinks::shared()->room.setListener(CConnectSocket::shared());
}

bool CCommandHandle::HandleCommand(Proto::Bytes message) {
    // The id is read from the front of the message, so a shorter one is turned away before
    // anything looks at it.
    if (message.size() < sizeof(Proto::MessageId)) return false;
    claims::answered(Proto::idOf(message));
    if (!mustWaitForTable(Proto::idOf(message))) return m_table.dispatch(message);
    m_tableMessages.emplace_back(message.begin(), message.end());
    return false;
}

void CCommandHandle::HandlePushGameLogicCommand() {
    // The list is emptied before the replay, so a message that has to wait again joins a fresh
    // list and neither disturbs this loop nor prolongs it. A call of dropTableMessages() from a
    // handler does not stop the batch already taken.
    for (const auto& message : std::exchange(m_tableMessages, {})) HandleCommand(message);
}

void CCommandHandle::PushMainMenuCommand(Proto::Bytes message) {
    m_mainMenuMessages.emplace_back(message.begin(), message.end());
}

void CCommandHandle::HandlePushMainMenuCommand() {
    const auto& state = clientState();
    // A message that still cannot be shown queues itself again, and waits for the next replay.
    for (auto due = m_mainMenuMessages.size(); due > 0 && !m_mainMenuMessages.empty(); --due) {
        // Asked anew for each message, since a handler may open something that holds the replay.
        // The rest then stays queued in order.
        if (state.mainMenuReplay == MainMenuReplay::Held) break;
        // Taken out before it is handled, because the handler may add to the queue or clear it.
        // With three messages of which the second queues itself again, each is handled once and
        // the second remains.
        const auto message = std::move(m_mainMenuMessages.front());
        m_mainMenuMessages.erase(m_mainMenuMessages.begin());
        HandleCommand(message);
    }
    // Relief waits until nothing is queued, and needs chips strictly below the line: with a line
    // of 100, a player holding exactly 100 gets no offer.
    if (m_mainMenuMessages.empty() && state.role().chips < state.brokeLine && state.reliefLeft > 0) {
        postEvent(Event::BrokeReliefAvailable);
    }
}

bool CCommandHandle::ConnectLoginServer(const std::string& ip, int port) {
    if (!connectOrTell(ServerLinks::shared()->login, ip, port)) return false;
    // Remembered only after a successful connection, so a failed attempt leaves the last working
    // address for onRequestReLogin.
    m_loginAddress = ip;
    m_loginPort = port;
    return true;
}

bool CCommandHandle::ConnectRoomServer(const std::string& ip, int port) {
    // What is still held came from a join that never reached its table.
    dropTableMessages();
    return connectOrTell(ServerLinks::shared()->room, ip, port);
}

bool CCommandHandle::onRequestLogin(const std::string& ip, int port, std::string_view account,
                                    std::string_view nickName) {
    if (!ConnectLoginServer(ip, port)) return false;
    Proto::stLoginC request;
    request.account = account.empty() ? GetUserAccount() : account;
    request.nickName = nickName;
    request.deviceToken = CVornGenerate::sharedVornGenerate()->getDeviceToken();
    // Signs the name as the request holds it, not the argument, so the signature agrees with what
    // is sent even if storing the name shortened it.
    signAndSend(request, request.nickName.view());
    CGameState::shareGameState()->set(enumGameState::TcpLogin);
    // True means that the request was sent, not that the server accepted it.
    return true;
}

bool CCommandHandle::onRequestLogin() {
    const Proto::CharID charId = clientState().role().charID;
    if (m_loginAddress.empty() || m_loginPort == 0 || charId == 0) return false;
    return onRequestReLogin(charId, enumGameState::TcpLogin);
}

// Signs the login token in place of the nickname, and lets the caller choose the state to enter.
// If connecting fails, the state stays as it was.
bool CCommandHandle::onRequestReLogin(Proto::CharID charId, enumGameState state) {
    if (!ConnectLoginServer(m_loginAddress, m_loginPort)) return false;
    Proto::stReLoginC request;
    request.charID = charId;
    request.account = clientState().getVornID();
    request.token = CVornGenerate::sharedVornGenerate()->getLoginToken();
    signAndSend(request, request.token.view());
    CGameState::shareGameState()->set(state);
    return true;
}

std::string CCommandHandle::GetUserAccount() {
    const auto& account = clientState().getUserAccount();
    return account.empty() ? CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->id : account;
}

bool CCommandHandle::hasJustReEntered() const {
    // The limit is inclusive: a re-entry at 100 counts up to 103 and no longer at 104. A stored 0
    // lies so far back that the answer is false.
    return System::getCurrTime() - m_reEnterRoomTime <= kReEnterSeconds;
}
