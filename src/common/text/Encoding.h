// Conversion between GBK, UTF-8 and UTF-16, and UTF-8 texts as characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

/// A text that cannot be converted comes back as it is.
std::string GBKToUTF8(std::string_view text);
std::string UTF8ToGBK(std::string_view text);
/// For a received text that may be either: valid UTF-8 stays and anything else is taken for GBK.
std::string eitherToUTF8(std::string_view text);

/// A surrogate without its partner, like a broken UTF-8 sequence, becomes the replacement character.
std::string UTF16ToUTF8(std::u16string_view text);
std::u16string UTF8ToUTF16(std::string_view text);

std::size_t Utf8StringLen(std::string_view text);
/// The characters from `from` up to `to`; the whole text when it has fewer than `to`.
std::string subUTF8(std::string_view text, std::size_t from, std::size_t to);
/// The bytes of the first character, never more than the text has. An emoji that Java wrote as two 3-byte
/// surrogates is one character, and so is a national flag made of two such.
std::size_t getSkipCharLength(std::string_view text);

}  // namespace Utilities

/// One text for each character.
std::vector<std::string> parseUTF8(std::string_view text);
