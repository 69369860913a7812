// What the login server and the room server share: a port, the link to the one client, the handlers by message id,
// and the ways in which a test can watch the link or make it misbehave.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>

#include "net/CommandTable.h"
#include "net/FrameReader.h"
#include "standin/wire/Socket.h"
#include "standin/wire/Traffic.h"

namespace standin {

inline constexpr std::string_view kLoopback = "127.0.0.1";

class TcpServer {
public:
    TcpServer();
    virtual ~TcpServer() = default;

    std::uint16_t port() const { return m_port; }
    bool isConnected() const { return bool(m_link); }
    /// Whether the client on this link has said who he is.
    bool isAdmitted() const { return m_isAdmitted; }

    /// Reads and handles what has arrived. A new connection takes the place of the old one.
    void receive();
    /// Writes what is due.
    void flush();

    /// Sets or replaces the handler of a request of an admitted client.
    template <Proto::Packed M>
    void on(std::function<void(const Received<M>&)> handler) {
        m_handlers.RegisterCommandFunction<M>(std::move(handler));
    }

    /// Leaves with the next flush(). Without a client it is lost.
    void send(Proto::Bytes message);
    template <Proto::Packed M>
    void send(const M& message) {
        send(Proto::bytesOf(message));
    }
    /// Without a frame around them.
    void sendRaw(Proto::Bytes bytes);

    /// Heartbeats are in neither.
    Traffic& requests() { return m_requests; }
    Traffic& sent() { return m_sent; }

    /// Requests of this id are listed and have no effect.
    void ignore(Proto::MessageId request, bool ignored = true);
    /// Keeps outgoing messages of this id back until release().
    void withhold(Proto::MessageId answer);
    void release(Proto::MessageId answer);
    /// At most so many bytes leave in one flush(); 0 lifts the limit.
    void splitFrames(std::size_t bytesPerFlush) { m_bytesPerFlush = bytesPerFlush; }
    /// Everything sent from now on leaves that much later.
    void delay(double seconds) { m_delaySeconds = seconds; }
    /// While silent the server lists requests and sends nothing, not even a heartbeat; it answers the requests of the
    /// same link once it is silent no more, as a link that stalled delivers them late.
    void silence(bool silent = true) { m_isSilent = silent; }
    /// Closes the link. The client may connect again.
    void cut();
    /// Closes the link and the port, for good.
    void shutDown();

protected:
    /// For the requests that a client may send before he is admitted.
    template <Proto::Packed M>
    void onKnock(std::function<void(const Received<M>&)> handler) {
        m_knockHandlers.RegisterCommandFunction<M>(std::move(handler));
    }
    void admit() { m_isAdmitted = true; }

private:
    struct Outgoing {
        double dueAt;
        Message bytes;
    };

    void readLink();
    void handle(Proto::Bytes request);
    void answer(Proto::Bytes request);
    void sendFrame(Proto::Bytes payload);

    Socket m_listener = Socket::listen();
    std::uint16_t m_port = m_listener.port();
    Socket m_link;
    bool m_isAdmitted = false;
    std::unique_ptr<FrameReader> m_reader;
    std::unique_ptr<FrameWriter> m_writer;
    std::deque<Outgoing> m_outgoing;
    /// The requests that came while the server was silent.
    std::vector<Message> m_unread;
    CommandTable m_handlers;
    CommandTable m_knockHandlers;

    Traffic m_requests;
    Traffic m_sent;
    std::set<std::uint16_t> m_ignored;
    std::map<std::uint16_t, std::vector<Message>> m_withheld;
    std::size_t m_bytesPerFlush = 0;
    double m_delaySeconds = 0;
    bool m_isSilent = false;
};

}  // namespace standin
