// The one entry for web requests. The answer comes back on the game thread, to whoever handles the request's tag.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/HttpTag.h"

namespace engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

struct HttpAnswer {
    std::string_view url;
    std::string_view requestData;
    std::string_view bytes;

    /// The body as a text, which ends at the first zero.
    std::string_view body() const { return bytes.substr(0, bytes.find('\0')); }
};

class CHttpHandle {
public:
    using AnswerHandler = std::function<void(const HttpAnswer&)>;
    /// The status is 0 when no answer came.
    using ErrorHandler = std::function<void(long status)>;

    static CHttpHandle* shareHttpHandle();

    /// `data` is not sent; it only comes back with the answer.
    void sendGetData(std::string_view url, std::string_view tag, std::string_view data = {});
    void sendPostData(std::string_view url, std::string_view tag, std::string_view data);

    void onAnswer(std::string_view tag, AnswerHandler handler);
    void onError(std::string_view tag, ErrorHandler handler);

    /// The tags that have a handler for their answers.
    std::vector<std::string> tags() const;

    void reciveHttpData(std::string_view tag, const HttpAnswer& answer) const;
    void reciveHttpDataError(std::string_view tag, long status) const;

private:
    void send(engine::HttpRequest request, std::string_view data);
    void onHttpRequestCompleted(const engine::HttpResponse& response, std::string_view requestData) const;

    std::map<std::string, AnswerHandler, std::less<>> m_answerHandlers;
    std::map<std::string, ErrorHandler, std::less<>> m_errorHandlers;
};
