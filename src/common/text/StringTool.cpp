/*
 * Works on texts byte by byte, without regard to characters of several bytes. The functions keep
 * no state and build on each other in places: filter() ends in trim(), versionParts() splits with
 * split(), and parse_uint() wraps try_parse_uint().
 */
#include "common/text/StringTool.h"

#include "engine/core/Numbers.h"

namespace StringTool {

std::string& trim(std::string& text) {
    std::erase(text, ' ');
    return text;
}

std::string filter(std::string_view text) {
    std::string filtered(text);
    std::erase_if(filtered, [](char c) { return c == '\r' || c == '\n'; });
    return trim(filtered);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, std::size_t max) {
    // An empty separator is found at position 0 and removes nothing, so the loop below would never
    // end.
    if (max > 0 && separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    while (!text.empty() && pieces.size() < max) {
        // Without a further separator find() gives npos, and the minimum makes the rest of the
        // text the last piece.
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) pieces.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + separator.size(), text.size()));
    }
    return pieces;
}

std::vector<int> versionParts(std::string_view version) {
    std::vector<int> parts;
    // Empty pieces are dropped by split() and a piece without a leading number counts as 0, so
    // "1.x" gives 1, 0, 0.
    for (const std::string& piece : split(version, ".")) parts.push_back(engine::leadingNumber<int>(piece).value_or(0));
    if (parts.size() < 2) return {};
    if (parts.size() == 2) parts.push_back(0);
    return parts;
}

std::string digitalNum(std::string_view digits) {
    constexpr std::size_t kGroup = 3;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains, except right after a minus sign:
        // "-123456" becomes "-123,456" and not "-,123,456".
        if (i > 0 && (digits.size() - i) % kGroup == 0 && digits[i - 1] != '-') grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

bool try_parse_uint(const char* text, std::uint32_t* out, int base, const char** end) {
    // Set first, so that after a failure the end points at the start of the text.
    if (end) *end = text;
    if (!out) return false;
    *out = 0;
    if (!text) return false;

    // Read as signed, so that "-1" wraps in 32 bits whatever the width of a long.
    char* digitsEnd = nullptr;
    const long long number = std::strtoll(text, &digitsEnd, base);
    constexpr long long kLargest = UINT32_MAX;
    // strtoll stops at the limits of long long when a number is too long, and those limits are
    // refused here too.
    if (number > kLargest || number < -kLargest) return false;
    *out = static_cast<std::uint32_t>(number);
    if (end && digitsEnd) *end = digitsEnd;
    return true;
}

// The fallback stands in only when reading fails; a text without digits still gives 0.
std::uint32_t parse_uint(const char* text, std::uint32_t fallback, int base, const char** end) {
    std::uint32_t number = 0;
    return try_parse_uint(text, &number, base, end) ? number : fallback;
}

}  // namespace StringTool

void Utilities::string_replace(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, even at the end, so the loop would not finish.
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Utilities::intToStringIP(std::uint32_t address) {
    return fmt::format("{}.{}.{}.{}", address & 0xFF, address >> 8 & 0xFF, address >> 16 & 0xFF, address >> 24);
}

bool Tools::is_phone_number(std::string_view text) {
    // The length is checked first, which makes reading the first two characters valid.
    constexpr std::size_t kDigits = 11;
    return text.size() == kDigits && text.find_first_not_of("0123456789") == text.npos && text[0] == '1' &&
           std::string_view("34578").find(text[1]) != text.npos;
}

std::uint32_t BKDRHash(std::string_view text) {
    std::uint32_t hash = 0;
    // The bytes are taken as unsigned, so those above 127 count the same on every platform. The
    // sum wraps at 32 bits; "ab" gives 97 * 131 + 98 = 12805.
    for (const unsigned char byte : text) hash = hash * 131 + byte;
    return hash & 0x7FFFFFFF;
}
