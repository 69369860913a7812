/*
 * Gathers fields into one form body and posts it to the script. The adding methods differ in how
 * they encode a value; all end in append, which returns the request so that calls can be chained.
 */
#include "platform/channel/FormRequest.h"

#include "common/text/CUrlEncode.h"
#include "engine/io/JsonValue.h"
#include "net/CHttpHandle.h"

FormRequest& FormRequest::addText(std::string_view key, std::string_view value) {
    return append(key, Utilities::escapeFormValue(value));
}

FormRequest& FormRequest::addUrlEncoded(std::string_view key, std::string_view value) {
    return append(key, Utilities::UrlEncode(value));
}

FormRequest& FormRequest::addJson(std::string_view key, const Json::Value& value) {
    // The newline is part of the value and goes through the same escaping as the JSON text.
    return addText(key, engine::toJsonText(value) + '\n');
}

FormRequest& FormRequest::append(std::string_view key, std::string_view encoded) {
    // The first field stands alone and later ones follow an ampersand: a=1 becomes a=1&b=2. The
    // key is written unescaped.
    m_body += fmt::format("{}{}={}", m_body.empty() ? "" : "&", key, encoded);
    return *this;
}

bool FormRequest::post(std::string_view tag) const {
    if (m_script.url.empty()) return false;
    CHttpHandle::shareHttpHandle()->sendPostData(m_script.url, tag, m_body);
    return true;
}
