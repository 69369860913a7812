// A web server on a free loopback port that gives canned answers and remembers what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

class WebServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path with its query.
        std::string body;

        bool operator==(const Request&) const = default;
    };

    WebServer();
    ~WebServer();

    std::string url(const std::string& path = "") const;
    /// A path without an answer gets 404.
    void answer(const std::string& path, std::string body, int status = 200);
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};
