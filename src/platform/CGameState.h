// How far the player has come, from the login to a table. It decides what a lost connection leads to.
#pragma once

enum class enumGameState {
    Idle = 0,  ///< Also after a failed login.
    PlatformLogin = 1,
    HttpLogin = 2,
    TcpLogin = 3,
    ReLogin = 4,
    Lobby = 5,
    Table = 6,
    Hall = 7,
    Tutorial = 8,
};

class CGameState {
public:
    static CGameState* shareGameState() {
        static auto* instance = new CGameState;
        return instance;
    }

    enumGameState get() const { return m_state; }
    void set(enumGameState state) { m_state = state; }

private:
    enumGameState m_state = enumGameState::Idle;
};
