// A POST to one of the channel's scripts, with its fields in the order in which they are added.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/channel/ChannelScripts.h"

namespace Json {
class Value;
}

class FormRequest {
public:
    explicit FormRequest(stChannelServerInfo script) : m_script(std::move(script)) {}

    int serverId() const { return m_script.svrid; }

    /// The scripts take a value as it is, so only what would cut or change it is escaped.
    FormRequest& add(std::string_view key, const auto& value) { return addText(key, fmt::to_string(value)); }
    FormRequest& addUrlEncoded(std::string_view key, std::string_view value);
    FormRequest& addJson(std::string_view key, const Json::Value& value);

    /// False, and nothing is sent, for a script without a URL.
    bool post(std::string_view tag) const;

private:
    FormRequest& addText(std::string_view key, std::string_view value);
    FormRequest& append(std::string_view key, std::string_view encoded);

    stChannelServerInfo m_script;
    std::string m_body;
};
