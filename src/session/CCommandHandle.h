// The hub of the server protocol: hands each received message to its handler, holds back those that no screen can
// take yet, and opens the connections.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/CommandTable.h"
#include "platform/CGameState.h"

/// Copies of received messages, in the order of their arrival.
using HeldMessages = std::vector<std::vector<std::uint8_t>>;

class CCommandHandle {
public:
    static CCommandHandle* sharedCommondHandle();

    /// app/HandlerTable.cpp fills it.
    CommandTable& table() { return m_table; }

    /// False when no handler has run. Table messages wait while the loading scene joins a table.
    bool HandleCommand(Proto::Bytes message);
    void HandlePushGameLogicCommand();
    void dropTableMessages() { m_tableMessages.clear(); }

    /// Keeps a message until the main menu can show it.
    void PushMainMenuCommand(Proto::Bytes message);
    /// Replays those, and then offers relief to a player who is broke.
    void HandlePushMainMenuCommand();
    void dropMainMenuMessages() { m_mainMenuMessages.clear(); }

    /// Each ends the earlier connection, and tells the player when no new one can be started.
    bool ConnectLoginServer(const std::string& ip, int port);
    bool ConnectRoomServer(const std::string& ip, int port);

    /// An empty account stands for GetUserAccount().
    bool onRequestLogin(const std::string& ip, int port, std::string_view account, std::string_view nickName);
    /// Repeats the last login for the own character; false when there has been none.
    bool onRequestLogin();
    /// Logs the known character in again, at the address of the last login.
    bool onRequestReLogin(Proto::CharID charId, enumGameState state);
    static std::string GetUserAccount();

    /// A player whom the server has just sent back into a room is not seated automatically. 0 ends that.
    void reSetReEnterRoomTime(std::int64_t seconds) { m_reEnterRoomTime = seconds; }
    bool hasJustReEntered() const;

private:
    CCommandHandle();

    CommandTable m_table;
    HeldMessages m_tableMessages;
    HeldMessages m_mainMenuMessages;
    std::string m_loginAddress;
    int m_loginPort = 0;
    std::int64_t m_reEnterRoomTime = 0;
};
