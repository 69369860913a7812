// One connection to a game server. Nothing here blocks: SocketHandler drives it once a frame.
#pragma once

#include <optional>
#include <string>

#include "net/FrameReader.h"

enum class SocketError {
    None = 0,
    ConnectTimedOut = 1,
    Silence = 2,
    Broken = 3,
};

class TcpSocket {
public:
    class Listener {
    public:
        /// `message` has at least two bytes and is valid during the call, which may close or reopen the connection.
        virtual void onReceiveData(Proto::Bytes message) = 0;

    protected:
        ~Listener() = default;
    };

    TcpSocket() = default;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    void setListener(Listener* listener) { m_listener = listener; }

    /// Ends any earlier connection and starts one to a dotted IPv4 address. Messages can be queued at once.
    bool connect(const std::string& ip, int port);
    /// Drops whatever is queued in either direction.
    void disconnect();
    bool isConnected() const { return m_state == State::Connected; }
    bool isConnecting() const { return m_state == State::Connecting; }
    /// Changes whenever a connection ends: what was sent on an earlier one will have no answer on this one.
    unsigned generation() const { return m_generation; }
    int getSocket() const { return m_descriptor; }
    const std::string& getIP() const { return m_ip; }
    int getPort() const { return m_port; }

    /// Stamps the message's time and queues it for the next frame. False when it will not be sent.
    bool send(Proto::Bytes message, bool encrypt = false);

private:
    friend class SocketHandler;

    enum class State { Closed, Connecting, Connected };

    struct Readiness {
        bool readable;
        bool writable;
        bool exceptional;
    };

    void service(float seconds, Readiness ready);
    void beatHeart(float seconds);
    bool checkTimeOuts();
    void onWritable();
    void onConnect();
    bool sendBuffer(Proto::Bytes payload);
    void flush();
    void receive();
    void deliver(Proto::Bytes message);
    void onError(int logReason, SocketError error, int systemError = 0);

    Listener* m_listener = nullptr;
    State m_state = State::Closed;
    int m_descriptor = -1;
    /// Changes whenever the connection ends, which tells a reopened socket from the one before.
    unsigned m_generation = 0;
    std::string m_ip;
    int m_port = 0;
    std::int64_t m_connectStartedAt = 0;
    std::int64_t m_lastReceivedAt = 0;
    std::optional<std::int64_t> m_heartbeatSentAt;
    float m_secondsSinceHeartbeat = 0;
    FrameWriter m_writer;
    FrameReader m_reader;
};
