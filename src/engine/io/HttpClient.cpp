/*
 * send() queues the callback here and the request on a single worker, whose job runs fetch() and
 * returns a closure that answers the front callback. Requests run one after another and results
 * keep that order, so the front callback is the one that belongs to the response. fetch() reports
 * failures in HttpResponse::error.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
    auto& response = *static_cast<HttpResponse*>(context);
    // Returning less than `size` makes curl stop with CURLE_WRITE_ERROR. With a limit of 10 and 8
    // bytes held, a chunk of 2 still fits and one of 3 fails.
    if (response.body.size() + size > response.request.sizeLimit) return 0;
    response.body.append(data, size);
    return size;
}

int abortWhenStopping(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any value but 0 makes curl abort, so stopping the worker need not wait for the timeout.
    return static_cast<const Worker*>(worker)->isStopping();
}

void configure(CURL* curl, const HttpRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps curl from using signals for timeouts, which don't suit a background thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (request.postBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
        // curl doesn't copy the body, so the request must outlive the transfer. The explicit size
        // allows zero bytes in it.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.postBody->data());
    }
}

}  // namespace

HttpClient& HttpClient::shared() {
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::send(HttpRequest request, Callback callback) {
    m_callbacks.push_back(std::move(callback));
    m_worker.post([this, request = std::move(request)] {
        // fetch() runs while the capture is initialised, on the worker's thread; only the inner
        // body runs on the game thread.
        return [this, response = fetch(request, m_worker)] {
            const Callback answer = std::move(m_callbacks.front());
            m_callbacks.pop_front();
            // An empty callback takes its place in the queue too, which keeps callbacks and
            // responses in step.
            if (answer) answer(response);
        };
    });
}

HttpResponse HttpClient::fetch(HttpRequest request, const Worker& worker) {
    // A static local, so curl is set up once even if several threads arrive together.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The request moves in first, since curl will point into its body and receive() reads its
    // limit.
    HttpResponse response{std::move(request)};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (started != CURLE_OK || !curl) {
        response.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return response;
    }

    curl_slist* headers = curl_slist_append(nullptr, "Expect:");  // Spares long posts a round trip.
    for (const std::string& header : response.request.headers) headers = curl_slist_append(headers, header.c_str());
    configure(curl.get(), response.request);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &worker);

    const CURLcode result = curl_easy_perform(curl.get());
    // curl uses the list without copying it, so it is freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
        // An answer that breaks off may already have set status 200; its partial body is dropped,
        // and the error makes succeeded() false.
        response.body.clear();
    }
    return response;
}

}  // namespace engine
