/*
 * Percent-encodes text byte by byte and reads it back. The three variants share encode and decode
 * and differ only in a Shorthand, which the two apply in opposite directions, so a decoder needs
 * the same one as its encoder.
 */
#include "common/text/CUrlEncode.h"

#include "engine/core/Log.h"

namespace {

/// The one character that is written as another and not as an escape.
struct Shorthand {
    char plain;
    char encoded;
};

constexpr Shorthand kSpaceAsPlus{' ', '+'};
constexpr Shorthand kPlusAsSpace{'+', ' '};
constexpr Shorthand kPlusAsItIs{'+', '+'};

// Bytes of multi-byte characters match no range here, so they are escaped.
bool isUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The byte is unsigned, so that the shift brings in zeros: 0xE4 becomes "%E4".
void appendEscape(std::string& text, unsigned char byte) {
    text += {'%', CUrlEncode::ToHex(byte >> 4), CUrlEncode::ToHex(byte & 0xF)};
}

std::string encode(std::string_view text, Shorthand shorthand) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else if (c == shorthand.plain) {
            encoded += shorthand.encoded;
        } else {
            appendEscape(encoded, c);
        }
    }
    return encoded;
}

std::string decode(std::string_view text, Shorthand shorthand) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // Only bare characters are translated. An escaped one is appended as it is, so
            // UrlDecode turns "a%2Bb+c" into "a+b c".
            decoded += text[i] == shorthand.encoded ? shorthand.plain : text[i];
        } else if (i + 2 < text.size()) {
            // For "%41" this is 16 * 4 + 1 = 65, an "A".
            decoded += static_cast<char>(16 * CUrlEncode::FromHex(text[i + 1]) + CUrlEncode::FromHex(text[i + 2]));
            i += 2;
        } else {
            engine::log::warning("UrlEncode Decode error!!!!");
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

std::string CUrlEncode::UrlEncode(std::string_view text) {
    return encode(text, kSpaceAsPlus);
}

std::string CUrlEncode::UrlDecode(std::string_view text) {
    return decode(text, kSpaceAsPlus);
}

std::string CUrlEncode::FileEncode(std::string_view text) {
    // A real space is escaped, so "a+b c" becomes "a b%20c" and a bare space can only stand for
    // "+".
    return encode(text, kPlusAsSpace);
}

std::string CUrlEncode::FileDecode(std::string_view text) {
    return decode(text, kPlusAsSpace);
}

std::string CUrlEncode::PathEncode(std::string_view text) {
    // Escapes "/" too, so a whole path must be encoded part by part.
    return encode(text, kPlusAsItIs);
}

std::string CUrlEncode::PathDecode(std::string_view text) {
    return decode(text, kPlusAsItIs);
}

char CUrlEncode::ToHex(unsigned char nibble) {
    return "0123456789ABCDEF"[nibble & 0xF];
}

// Takes both cases: "A" and "a" give 10.
unsigned char CUrlEncode::FromHex(unsigned char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'Z') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 10;
    engine::log::warning("UrlEncode FromHex Error!!!!!!");
    return 0;
}

std::string Utilities::escapeFormValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // "a&b" becomes "a%26b", while spaces and non-ASCII bytes pass unchanged.
        if (c == '&' || c == '+' || c == '%') {
            appendEscape(escaped, c);
        } else {
            escaped += c;
        }
    }
    return escaped;
}
