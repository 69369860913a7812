// The web server: the scripts, and the files of web/site. It answers on threads of its own; any thread may call it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "standin/web/Scripts.h"

namespace httplib {
class Server;
}

namespace standin {

class WebServer {
public:
    WebServer(std::string siteFolder, std::uint16_t loginPort, const Person& player);
    ~WebServer();

    /// Without a "/" at its end.
    const std::string& url() const { return m_url; }

    /// Takes a new head over to the player, and gives the scripts a fresh copy of him and of the clubs.
    void synchronize(Person& player, const Clubs& clubs);
    /// The product of the latest order, unless it has been taken before.
    std::optional<std::string> takeLatestOrder();

    /// Oldest first. Here and below a path is written as WebRequest::path() gives it: "/res/app.xml".
    std::vector<WebRequest> requests() const;
    std::vector<WebRequest> requests(std::string_view path) const;
    void clearRequests();

    /// Replaces whatever is at that path, until restore().
    void answer(const std::string& path, std::string body, int status = 200);
    void fail(const std::string& path, int status = 500) { answer(path, "", status); }
    void restore(const std::string& path);
    /// How many people besides the regulars stand in the rankings, all above the player.
    void setRankCrowd(int count);
    /// A voice message that an opponent recorded, served under "radio/" + `name`.
    void storeVoice(const std::string& name, std::string text);

private:
    WebAnswer serve(const WebRequest& request);
    std::optional<std::string> readFile(const std::string& path) const;

    const std::string m_siteFolder;
    std::string m_url;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;

    mutable std::mutex m_mutex;  // Guards the rest.
    ScriptState m_state;
    std::map<std::string, WebAnswer> m_replacements;
    std::vector<WebRequest> m_requests;
};

}  // namespace standin
