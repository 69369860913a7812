/*
 * Decodes and encodes UTF-8 one character at a time. take() and isValid() share a strict decoder
 * that shortens the view only on success. On failure take() skips a single byte and returns the
 * replacement character, so loops over malformed text still end.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

/// The smallest character that needs a sequence of each length.
constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

std::optional<char32_t> tryTake(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xC3 has two, 0xE2 has three.
    const std::size_t size = lead < 0x80 ? 1 : std::countl_one(lead);
    if (isContinuation(text.front()) || size > 4 || size > text.size()) return std::nullopt;

    // Masks off the length bits: 0xC3 & 0x1F is 3, and a following 0xA9 makes it 3 << 6 | 0x29 =
    // 0xE9.
    char32_t character = size == 1 ? lead : lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if (!isContinuation(byte)) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses sequences longer than needed: 0xC0 0x80 decodes to 0, below the 0x80 where two bytes
    // begin.
    if (character < kSmallest[size] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    text.remove_prefix(size);
    return character;
}

}  // namespace

char32_t take(std::string_view& text) {
    if (const auto character = tryTake(text)) return *character;
    text.remove_prefix(1);
    return kReplacement;
}

void append(std::string& text, char32_t character) {
    if (character < kSmallest[2]) return text.push_back(static_cast<char>(character));
    const int size = character < kSmallest[3] ? 2 : character < kSmallest[4] ? 3 : 4;
    // The low byte of the shifted 0xFF00 holds the length bits: for 0xE9, 0xFF00 >> 2 ends in
    // 0xC0, and 0xE9 >> 6 adds 3, giving 0xC3.
    text.push_back(static_cast<char>(0xFF00 >> size | character >> 6 * (size - 1)));
    for (int i = size - 2; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
}

bool isValid(std::string_view text) {
    while (!text.empty()) {
        if (!tryTake(text)) return false;
    }
    return true;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

std::string_view first(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view fit(std::string_view text, std::size_t bytes) {
    // Also keeps the index `bytes` within the text for the loop below, which backs up to the start
    // of a character.
    if (text.size() <= bytes) return text;
    while (bytes > 0 && isContinuation(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace engine::utf8
