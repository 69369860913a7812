/*
 * Sends web requests and hands each outcome to a function registered under the request's tag. Both
 * senders go through send(), whose completion callback ends in onHttpRequestCompleted(), and that
 * picks the answer map or the error map. Handlers are looked up on completion, so one registered
 * while its request is under way still gets the answer.
 */
#include "net/CHttpHandle.h"

#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

CHttpHandle* CHttpHandle::shareHttpHandle() {
    // Never deleted, so the `this` captured in send() outlives requests that are still under way.
    static auto* instance = new CHttpHandle;
    return instance;
}

void CHttpHandle::sendGetData(std::string_view url, std::string_view tag, std::string_view data) {
    send({.url = std::string(url), .tag = std::string(tag)}, data);
}

void CHttpHandle::sendPostData(std::string_view url, std::string_view tag, std::string_view data) {
    // The data goes in twice: once as the body to post, once as the context that comes back with
    // the answer.
    send({.url = std::string(url), .postBody = std::string(data), .tag = std::string(tag)}, data);
}

void CHttpHandle::onAnswer(std::string_view tag, AnswerHandler handler) {
    // A second handler for the same tag replaces the first, as it does in onError().
    m_answerHandlers[std::string(tag)] = std::move(handler);
}

void CHttpHandle::onError(std::string_view tag, ErrorHandler handler) {
    m_errorHandlers[std::string(tag)] = std::move(handler);
}

std::vector<std::string> CHttpHandle::tags() const {
    std::vector<std::string> tags;
    // A tag that has only an error handler is left out. The map's order makes the list sorted by
    // text.
    for (const auto& [tag, handler] : m_answerHandlers) tags.push_back(tag);
    return tags;
}

// Without a handler the answer is dropped with a warning. The handler gets views, so it must copy
// whatever it needs after it returns.
void CHttpHandle::reciveHttpData(std::string_view tag, const HttpAnswer& answer) const {
    const auto found = m_answerHandlers.find(tag);
    if (found == m_answerHandlers.end()) return engine::log::warning("unknow generate data tag: {}", tag);
    found->second(answer);
}

void CHttpHandle::reciveHttpDataError(std::string_view tag, long status) const {
    engine::log::warning("recive http data error!!!!  tag: {}  ErrorCode:{}", tag, status);
    const auto found = m_errorHandlers.find(tag);
    if (found == m_errorHandlers.end()) return engine::log::debug("can't generate data error!!! tag: {}", tag);
    found->second(status);
}

void CHttpHandle::send(engine::HttpRequest request, std::string_view data) {
    // Neither the address nor the data is logged: they carry passwords, codes and tokens.
    engine::log::debug("send http post data,tag:{} dataLen:{}", request.tag, data.size());
    // The context is copied because the caller's view may be gone by the time the answer comes.
    engine::HttpClient::shared().send(std::move(request), [this, kept = std::string(data)](const auto& response) {
        onHttpRequestCompleted(response, kept);
    });
}

void CHttpHandle::onHttpRequestCompleted(const engine::HttpResponse& response, std::string_view requestData) const {
    const auto& request = response.request;
    engine::log::debug("http completed, tag: {}   statusCode: {}", request.tag, response.status);
    if (response.succeeded()) return reciveHttpData(request.tag, {request.url, requestData, response.body});
    engine::log::debug("response failed {}", response.error);
    reciveHttpDataError(request.tag, response.status);
}
