/*
 * Splits the raw target and body into a path and decoded fields.
 */
#include "standin/web/WebRequest.h"

#include "common/text/CUrlEncode.h"

namespace standin {

std::string WebRequest::path() const {
    std::string path = target.substr(0, target.find('?'));
    // "//res///a.php" becomes "/res/a.php".
    const auto doubled = std::ranges::unique(path, [](char a, char b) { return a == '/' && b == '/'; });
    path.erase(doubled.begin(), doubled.end());
    return path;
}

std::string WebRequest::field(std::string_view name) const {
    const std::size_t query = target.find('?');
    // The "&" around everything lets the key match whole names only, so "id" does not find "uid=".
    // The query comes first and wins over the body.
    const std::string fields = fmt::format("&{}&{}&", query == target.npos ? "" : target.substr(query + 1), body);
    const std::string key = fmt::format("&{}=", name);
    const std::size_t found = fields.find(key);
    if (found == fields.npos) return "";
    const std::size_t value = found + key.size();
    return CUrlEncode::UrlDecode(fields.substr(value, fields.find('&', value) - value));
}

}  // namespace standin
