/*
 * Finds where to cut a text that exceeds a byte limit, going by UTF-8 when the whole text is valid
 * and by GBK character widths otherwise.
 */
#include "proto/Text.h"

#include "engine/core/Utf8.h"

namespace Proto {

std::string_view fitText(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    if (engine::utf8::isValid(text)) return engine::utf8::fit(text, bytes);

    constexpr unsigned char kFirstGbkLeadByte = 0x81;
    std::size_t end = 0;
    // Here the text is longer than bytes and end never passes bytes, so text[end] stays in range.
    // With a limit of 4 and three two-byte characters after one ASCII letter, end goes 0, 1, 3 and
    // the cut falls at 3.
    while (true) {
        const std::size_t width = static_cast<unsigned char>(text[end]) >= kFirstGbkLeadByte ? 2 : 1;
        if (end + width > bytes) return text.substr(0, end);
        end += width;
    }
}

}  // namespace Proto
