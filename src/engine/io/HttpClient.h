// Asynchronous HTTP. Answers come back on the game thread, in the order of the requests.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Worker.h"

namespace engine {

struct HttpRequest {
    std::string url;                      ///< http or https only.
    std::optional<std::string> postBody;  ///< Without one the request is a GET.
    std::vector<std::string> headers;     ///< "Name: value" lines.
    std::string tag;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds timeout{30'000};
    std::size_t sizeLimit = 8 << 20;  ///< A longer answer fails.
};

struct HttpResponse {
    HttpRequest request;
    long status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Empty when the whole answer arrived.

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    void send(HttpRequest request, Callback callback);

    /// Makes the request on the calling thread, giving up when `worker` stops.
    static HttpResponse fetch(HttpRequest request, const Worker& worker);

private:
    Worker m_worker;
    std::deque<Callback> m_callbacks;  // Kept here because a callback may hold what only the game thread may touch.
};

}  // namespace engine
