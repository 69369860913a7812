// Fixtures for stores that send requests, and the way to hand them a message written out by hand.
#pragma once

#include <gmock/gmock.h>

#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "support/EventRecorder.h"
#include "support/LogWatch.h"
#include "support/TestWorld.h"
#include "support/WireServer.h"

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The view points into `message`.
template <class Message>
Proto::ListView<Message> listIn(const Wire& message) {
    return Proto::readList<Message>(message).value();
}

class ConnectedState : public testing::Test {
protected:
    ConnectedState() { connect(ServerLinks::shared()->login, loginServer); }

    static void connect(TcpSocket& socket, const WireServer& server) {
        socket.connect(WireServer::kAddress, server.port());
        TestWorld::runTimers();
    }

    /// What the login server has received since the last look.
    std::vector<Wire> sent() {
        TestWorld::runTimers();
        return loginServer.takeMessages();
    }

    WireServer loginServer;
    DataManager& data = clientState();
};
