/*
 * Runs a small HTTP server on the loopback, on threads of its own, for the game in the same test.
 * Each request goes through serve(), which records it and tries a replaced answer, then a script,
 * then a file. The scripts work on a copy of the game's state, which synchronize() refreshes and
 * from which it brings a chosen head back. The request list, the replacements and that state share
 * one mutex.
 */
#include "standin/web/WebServer.h"

#include <httplib.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "standin/web/Voices.h"
#include "standin/wire/TcpServer.h"

namespace standin {
namespace {

constexpr std::size_t kThreads = 2;
constexpr int kNotFound = 404;

/// Pictures are drawn by the asset build, so these folders of the site are folders of the bundle.
constexpr std::pair<std::string_view, std::string_view> kPictureFolders[] = {
    {"/heads/", "Images/images_kw/headicon/"}, {"/notice/", "standin/notice/"},
    {"/photos/", "standin/photos/"},           {"/res/exchange/", "standin/exchange/"},
    {"/res/item/", "standin/item/"},           {"/res/tiger/tiger_", "standin/tiger/tiger_"},
    {"/res/dragon/", "standin/dragon/"},       {"/res/club/head/", "standin/club/head/"},
    {"/res/task/", "standin/task/"},           {"/res/sign/", "standin/sign/"},
    {"/res/achieve/", "standin/achieve/"},     {"/res/mtt/", "standin/mtt/"},
    {"/res/activity1/", "standin/activity1/"}, {"/res/hg/", "standin/hg/"},
};

}  // namespace

// Sets up the handlers and options, binds a port, fills the state and only then starts the thread,
// so nothing here needs the lock.
WebServer::WebServer(std::string siteFolder, std::uint16_t loginPort, const Person& player)
    : m_siteFolder(std::filesystem::absolute(siteFolder)), m_server(std::make_unique<httplib::Server>()) {
    const httplib::Server::Handler handler = [this](const httplib::Request& request, httplib::Response& response) {
        const WebAnswer answer = serve({request.method, request.target, request.body});
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    };
    // A post is read by hand: the library refuses a form of more than a few kilobytes, and a voice message is more.
    const auto poster = [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, std::size_t length) {
            body.append(data, length);
            // Returning true asks the library for the next piece.
            return true;
        });
        const WebAnswer answer = serve({request.method, request.target, body});
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    };
    // Both patterns match every path; serve() alone decides what exists.
    m_server->Get(".*", handler).Post(".*", poster);
    // The library owns the pool and deletes it.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_server->set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
    m_server->set_tcp_nodelay(true);
    // The default options let several processes share a port.
    m_server->set_socket_options([](socket_t) {});

    const int port = m_server->bind_to_any_port(std::string(kLoopback));
    m_url = fmt::format("http://{}:{}", kLoopback, port);
    // Replaces the whole state, so the voices have to be added after it.
    m_state = {m_url, loginPort, player};
    for (const std::string_view name : kOpponentVoices) m_state.voices[std::string(name)] = asUploaded(chimeAsWave());
    if (port < 0) {
        engine::log::error("stand-in: the web server cannot listen on the loopback");
        // Without a port no thread starts, and the destructor has nothing to stop.
        return;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

WebServer::~WebServer() {
    if (!m_thread.joinable()) return;
    while (!m_server->is_running()) std::this_thread::yield();  // Before that, stop() does nothing.
    // The thread uses the server and the state, so it must have ended before the members are
    // destroyed.
    m_server->stop();
    m_thread.join();
}

void WebServer::setRankCrowd(int count) {
    const std::scoped_lock lock(m_mutex);
    m_state.rankCrowd = count;
}

void WebServer::synchronize(Person& player, const Clubs& clubs) {
    const std::scoped_lock lock(m_mutex);
    // The new head goes into the player before the player is copied; the other way round the
    // scripts would keep the old head. The exchange empties it, so one change is applied once.
    if (const auto head = std::exchange(m_state.newHeadID, {})) player.headID = *head;
    m_state.player = player;
    m_state.clubs = clubs;
    m_state.now = engine::Clock::unixSeconds();
}

std::optional<std::string> WebServer::takeLatestOrder() {
    const std::scoped_lock lock(m_mutex);
    auto& products = m_state.orderedProducts;
    if (products.empty() || products.back().empty()) return std::nullopt;
    // The entry is blanked and not removed, since the order numbers count entries. A second call
    // finds it empty and returns nothing until another order comes.
    return std::exchange(products.back(), {});
}

std::vector<WebRequest> WebServer::requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

std::vector<WebRequest> WebServer::requests(std::string_view path) const {
    // The lock is held only while the list is copied; the filter works on the copy. Paths are
    // compared without query or doubled slashes.
    std::vector<WebRequest> found = requests();
    std::erase_if(found, [&](const WebRequest& request) { return request.path() != path; });
    return found;
}

void WebServer::clearRequests() {
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

// Stays in force until restore(), and a second call for the path replaces the first. The path must
// have the form that WebRequest::path() gives, or it never matches.
void WebServer::answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(m_mutex);
    m_replacements[path] = {std::move(body), status};
}

void WebServer::restore(const std::string& path) {
    const std::scoped_lock lock(m_mutex);
    m_replacements.erase(path);
}

WebAnswer WebServer::serve(const WebRequest& request) {
    const std::scoped_lock lock(m_mutex);
    // Recorded before anything is looked up, so requests that end in a 404 are listed too.
    m_requests.push_back(request);
    const std::string path = request.path();
    // A replaced answer keeps the script from running, so the state stays as it was.
    if (const auto replaced = m_replacements.find(path); replaced != m_replacements.end()) return replaced->second;
    if (auto body = runScript(request, m_state)) return {std::move(*body)};
    if (auto body = readFile(path)) return {std::move(*body)};
    return {"", kNotFound};
}

// The text is served as it is, so it should already have the form that asUploaded() gives.
void WebServer::storeVoice(const std::string& name, std::string text) {
    const std::lock_guard lock(m_mutex);
    m_state.voices[name] = std::move(text);
}

std::optional<std::string> WebServer::readFile(const std::string& path) const {
    // The path is joined directly to a folder name, so it needs its leading slash and may not
    // climb out with "..".
    if (!path.starts_with('/') || path.find("..") != path.npos) return std::nullopt;
    for (const auto& [folder, bundleFolder] : kPictureFolders) {
        if (!path.starts_with(folder)) continue;
        // A folder of pictures may also hold a file of the site, such as its list.
        if (auto picture = engine::Files::read(std::string(bundleFolder) + path.substr(folder.size()))) return picture;
    }
    return engine::Files::read(m_siteFolder + path);
}

}  // namespace standin
