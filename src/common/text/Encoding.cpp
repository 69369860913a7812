/*
 * Converts between GBK, UTF-8 and UTF-16 and cuts UTF-8 into characters. Broken input does not
 * stop it: a failed GBK conversion returns the text as it was, and lone UTF-16 surrogates are
 * replaced. Some emoji arrive as two surrogates of three bytes each, which parseUTF8 and
 * Utf8StringLen count as two characters.
 */
#include "common/text/Encoding.h"

#include <bit>

#include "common/device/System.h"
#include "engine/core/Utf8.h"

namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kBeyond16Bits = 0x10000;

constexpr std::size_t kSurrogatePairBytes = 6;
constexpr std::size_t kFlagBytes = 2 * kSurrogatePairBytes;

bool isIn(char32_t surrogates, char32_t unit) {
    return (unit & ~kSurrogateMask) == surrogates;
}

/// What the first byte announces; 1 for a byte that cannot start a sequence.
std::size_t sequenceLength(std::string_view text) {
    // 0xE4 is 11100100, three leading ones, so 3 bytes. The text's end caps the length, and the
    // text must not be empty.
    const int ones = std::countl_one(static_cast<unsigned char>(text.front()));
    return std::min<std::size_t>(ones >= 2 && ones <= 6 ? ones : 1, text.size());
}

std::string regionalIndicator(char letter) {
    constexpr unsigned char kLastByteOfA = 0xA6;
    // The letter must be A to Z: "C" gives 0xA8 and "Z" 0xBF, the last valid continuation byte.
    return std::string("\xED\xA0\xBC\xED\xB7") + static_cast<char>(kLastByteOfA + (letter - 'A'));
}

bool startsWithFlag(std::string_view text) {
    constexpr std::string_view kCountries[] = {"JP", "KR", "CN", "US", "FR", "ES", "IT", "RU", "GB", "DE"};
    return std::ranges::any_of(kCountries, [&](std::string_view country) {
        return text.starts_with(regionalIndicator(country[0]) + regionalIndicator(country[1]));
    });
}

}  // namespace

namespace Utilities {

std::string GBKToUTF8(std::string_view text) {
    return System::iconv_code("GBK", "UTF-8", text).value_or(std::string(text));
}

std::string UTF8ToGBK(std::string_view text) {
    return System::iconv_code("UTF-8", "GBK", text).value_or(std::string(text));
}

std::string eitherToUTF8(std::string_view text) {
    // UTF-8 is tested first, as its bytes may also pass for GBK and would turn into other
    // characters.
    return engine::utf8::isValid(text) ? std::string(text) : GBKToUTF8(text);
}

std::string UTF16ToUTF8(std::u16string_view text) {
    std::string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isIn(kHighSurrogates, character) && i + 1 < text.size() && isIn(kLowSurrogates, text[i + 1])) {
            // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. The ++i consumes the
            // low half.
            character = kBeyond16Bits + ((character & kSurrogateMask) << 10 | (text[++i] & kSurrogateMask));
        } else if (isIn(kHighSurrogates, character) || isIn(kLowSurrogates, character)) {
            character = engine::utf8::kReplacement;
        }
        engine::utf8::append(converted, character);
    }
    return converted;
}

std::u16string UTF8ToUTF16(std::string_view text) {
    std::u16string converted;
    while (!text.empty()) {
        const char32_t character = engine::utf8::take(text);
        if (character < kBeyond16Bits) {
            converted += static_cast<char16_t>(character);
        } else {
            // For 0x1F600, 0xF600 >> 10 = 0x3D gives 0xD83D. The low half needs no subtraction, as
            // 0x10000 has no bits in the mask.
            converted += static_cast<char16_t>(kHighSurrogates | (character - kBeyond16Bits) >> 10);
            converted += static_cast<char16_t>(kLowSurrogates | (character & kSurrogateMask));
        }
    }
    return converted;
}

std::size_t Utf8StringLen(std::string_view text) {
    // Skips continuation bytes, so a stray one adds nothing here but is a piece of its own in
    // parseUTF8.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string subUTF8(std::string_view text, std::size_t from, std::size_t to) {
    if (to < from) return "";
    const std::vector<std::string> characters = parseUTF8(text);
    if (characters.size() < to) return std::string(text);
    // The checks above ensure from <= to <= characters.size(), which subspan needs. In "abcd", 1
    // and 3 give "bc".
    return fmt::format("{}", fmt::join(std::span(characters).subspan(from, to - from), ""));
}

// Returns 0 only for an empty text, so a loop that skips by it moves on.
std::size_t getSkipCharLength(std::string_view text) {
    if (text.empty()) return 0;
    if (!text.starts_with("\xED\xA0")) return sequenceLength(text);
    return text.size() > kFlagBytes && startsWithFlag(text) ? kFlagBytes : std::min(kSurrogatePairBytes, text.size());
}

}  // namespace Utilities

std::vector<std::string> parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    // Each piece has at least one byte, so the loop ends, and the pieces joined give back the
    // text.
    for (; !text.empty(); text.remove_prefix(characters.back().size())) {
        characters.emplace_back(text.substr(0, sequenceLength(text)));
    }
    return characters;
}
