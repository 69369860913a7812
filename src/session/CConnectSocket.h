// Listens to both connections: passes their messages on, and decides what a broken one leads to.
#pragma once

#include "common/events/EventObserver.h"
#include "net/TcpSocket.h"
#include "session/CCommandHandle.h"

class CConnectSocket final : public TcpSocket::Listener, public EventObserver {
public:
    static CConnectSocket* shared();

    /// An established session gets one silent try to log in again; a login that breaks ends at the login scene.
    static void onSocketError();

    /// Messages wait while the common sprite sheets load, since their handlers open screens.
    void onReceiveData(Proto::Bytes message) override;
    void onEventDone(Event id, const EventData& data) override;
    void dropHeldMessages() { m_held.clear(); }

private:
    CConnectSocket();

    void HandleCommandDataBuffer();

    HeldMessages m_held;
};
