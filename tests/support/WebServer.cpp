/*
 * Answers HTTP requests from a table of canned replies on a thread of its own and records each
 * request it serves. The test's thread fills the table and copies the record out, so one mutex
 * guards both. The socket is bound before the thread starts, which fixes the port that url() puts
 * into its addresses.
 */
#include "support/WebServer.h"

#include <httplib.h>

struct WebServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, int>> answers;
    std::vector<Request> requests;

    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.body});
        // Looks up the path without its query: an answer for "/a" also serves "/a?x=1", while the
        // record keeps the full target.
        const auto found = answers.find(request.path);
        response.status = found == answers.end() ? 404 : found->second.second;
        response.set_content(found == answers.end() ? "not found" : found->second.first, "text/plain");
    }
};

WebServer::WebServer() : m_state(std::make_unique<State>()) {
    auto& server = m_state->server;
    const auto serve = [this](const auto& request, auto& response) { m_state->serve(request, response); };
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // stop() makes listen_after_bind() return; without it the join would wait for ever.
    m_state->server.stop();
    m_state->thread.join();
}

std::string WebServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_state->port, path);
}

void WebServer::answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->answers[path] = {std::move(body), status};
}

std::vector<WebServer::Request> WebServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}
