/*
 * Runs one client link by polling: receive() turns arrived bytes into frames and passes each to
 * handle() and answer(), while send() only queues and flush() does the writing. Handlers therefore
 * run inside receive(), and their replies wait in m_outgoing until a flush finds them due. The
 * test switches act at different points of this path: ignoring just before dispatch, withholding
 * before a message is listed as sent, delay when bytes are queued, and the byte limit when they
 * are written.
 */
#include "standin/wire/TcpServer.h"

#include "common/config/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace standin {

TcpServer::TcpServer()
    : m_reader(std::make_unique<FrameReader>(Settings::shared()->transportKey)),
      m_writer(std::make_unique<FrameWriter>()) {}

void TcpServer::receive() {
    if (!m_isSilent) {
        // Requests kept during silence are answered before the link is read, so they stay ahead of
        // newer ones. The list is moved out first because a handler may call cut(), which clears
        // m_unread.
        for (const Message& request : std::exchange(m_unread, {})) answer(request);
    }
    readLink();
    while (Socket link = m_listener.accept()) {
        // The old link was read once more above, so its last requests still count. Cutting before
        // the new link is stored drops half-read frames and admission, which must not pass to the
        // next client.
        cut();
        m_link = std::move(link);
        readLink();
    }
}

void TcpServer::flush() {
    std::size_t allowance = m_bytesPerFlush > 0 ? m_bytesPerFlush : SIZE_MAX;
    // Only the front is checked, so a message queued after the delay was shortened still waits
    // behind earlier ones and the order holds. With a limit of 10 and two frames of 6 bytes, one
    // flush writes 6 and 4, the next the last 2.
    while (allowance > 0 && !m_outgoing.empty() && m_outgoing.front().dueAt <= engine::Clock::steadySeconds()) {
        Message& bytes = m_outgoing.front().bytes;
        const auto written = m_link.write(std::span(bytes).first(std::min(allowance, bytes.size())));
        if (!written) return cut();
        allowance -= *written;
        bytes.erase(bytes.begin(), bytes.begin() + *written);
        if (!bytes.empty()) return;
        m_outgoing.pop_front();
    }
}

void TcpServer::send(Proto::Bytes message) {
    if (!m_link || m_isSilent) return;
    if (message.size() >= sizeof(Proto::MessageId)) {
        // A held message is not yet listed in m_sent; that happens when release() sends it again.
        if (const auto held = m_withheld.find(Proto::idOf(message).key()); held != m_withheld.end()) {
            held->second.emplace_back(message.begin(), message.end());
            return;
        }
    }
    m_sent.add(message);
    sendFrame(message);
}

void TcpServer::sendRaw(Proto::Bytes bytes) {
    if (!m_link || bytes.empty()) return;
    m_outgoing.push_back({engine::Clock::steadySeconds() + m_delaySeconds, {bytes.begin(), bytes.end()}});
}

void TcpServer::ignore(Proto::MessageId request, bool ignored) {
    if (ignored) {
        m_ignored.insert(request.key());
    } else {
        m_ignored.erase(request.key());
    }
}

void TcpServer::withhold(Proto::MessageId answer) {
    m_withheld.try_emplace(answer.key());
}

void TcpServer::release(Proto::MessageId answer) {
    // The entry is taken out before the messages are sent, or send() would hold them again.
    // Without a link, or while silent, send() drops them.
    const auto held = m_withheld.extract(answer.key());
    if (!held) return;
    for (const Message& message : held.mapped()) send(message);
}

// Ends what belongs to one connection. Handlers, traffic lists, ignored ids, withheld messages,
// delay and byte limit outlast it and apply to the next client.
void TcpServer::cut() {
    m_link = {};
    m_isAdmitted = false;
    m_reader->clear();
    m_unread.clear();
    m_outgoing.clear();
}

void TcpServer::shutDown() {
    cut();
    m_listener = {};
}

void TcpServer::readLink() {
    while (m_link) {
        const auto count = m_link.read(m_reader->freeSpace());
        if (!count) return cut();
        if (*count == 0) return;
        m_reader->added(*count);
        while (const auto request = m_reader->next()) handle(*request);
    }
}

void TcpServer::handle(Proto::Bytes request) {
    const Proto::MessageId id = Proto::idOf(request);
    if (id == Proto::stServerHeartbeat::id) return;
    if (id == Proto::stClientHeartbeat::id) {
        // The echo goes through sendFrame() rather than send(), which keeps heartbeats out of
        // m_sent and out of reach of withhold().
        if (!m_isSilent) sendFrame(request);
        return;
    }
    m_requests.add(request);
    // A silent server has stopped reading: what the client sends meanwhile waits in the link, as on a stalled path,
    // and is answered once the server speaks again.
    if (m_isSilent) return void(m_unread.emplace_back(request.begin(), request.end()));
    answer(request);
}

void TcpServer::answer(Proto::Bytes request) {
    const Proto::MessageId id = Proto::idOf(request);
    // Checked when answering, not on arrival, so a request kept during silence follows the ignore
    // list of the moment it is answered.
    if (m_ignored.contains(id.key())) return;
    // An admitted client's request without a handler in m_handlers still falls through to the
    // knock handlers.
    if (m_isAdmitted && m_handlers.handles(id)) {
        m_handlers.dispatch(request);
    } else if (m_knockHandlers.handles(id)) {
        m_knockHandlers.dispatch(request);
    } else {
        engine::log::debug("stand-in: no answer to ({}, {})", id.modID, id.funID);
    }
}

void TcpServer::sendFrame(Proto::Bytes payload) {
    if (!m_writer->append(payload)) return engine::log::error("stand-in: {} bytes fit no frame", payload.size());
    sendRaw(m_writer->queued());
    m_writer->clear();
}

}  // namespace standin
