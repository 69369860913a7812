// Percent-encoding: the usual form for query values, and the variant in which voice messages travel.
#pragma once

#include <string>
#include <string_view>

class CUrlEncode {
public:
    /// A space becomes "+".
    static std::string UrlEncode(std::string_view text);
    /// An escape that the end of the text cuts short stays as it is.
    static std::string UrlDecode(std::string_view text);

    /// A "+" becomes a space, which keeps base64 short.
    static std::string FileEncode(std::string_view text);
    static std::string FileDecode(std::string_view text);

    /// For one part of a path, where a space is an escape like any other and a "+" is itself.
    static std::string PathEncode(std::string_view text);
    static std::string PathDecode(std::string_view text);

    static char ToHex(unsigned char nibble);
    static unsigned char FromHex(unsigned char digit);
};

namespace Utilities {

inline std::string UrlEncode(std::string_view text) {
    return CUrlEncode::UrlEncode(text);
}
inline std::string UrlDecode(std::string_view text) {
    return CUrlEncode::UrlDecode(text);
}

/// For a form value that is otherwise sent as it is: escapes "&", "+" and "%", which would cut or change it.
std::string escapeFormValue(std::string_view text);

}  // namespace Utilities
