#include "desktop/java/Charset.h"

#include <iconv.h>

#include "engine/core/Utf8.h"

namespace {

/// `skip` takes what could not be converted off the text and returns what stands for it.
/// The result is empty when the system has no such converter.
std::string convert(const char* from, const char* to, std::string_view text,
                    std::string_view (*skip)(std::string_view&)) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return "";

    constexpr std::size_t kLargestGrowth = 3;
    std::string converted(text.size() * kLargestGrowth, '\0');
    char* out = converted.data();
    while (!text.empty()) {
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        std::size_t outLeft = converted.data() + converted.size() - out;
        iconv(converter, &in, &inLeft, &out, &outLeft);
        text = {in, inLeft};
        if (!text.empty()) out = std::ranges::copy(skip(text), out).out;
    }
    iconv_close(converter);
    converted.resize(out - converted.data());
    return converted;
}

}  // namespace

std::string Charset::fromGbk(std::string_view gbk) {
    return convert("GBK", "UTF-8", gbk, [](std::string_view& rest) -> std::string_view {
        rest.remove_prefix(1);
        return "\uFFFD";
    });
}

std::string Charset::toGbk(std::string_view utf8) {
    return convert("UTF-8", "GBK", utf8, [](std::string_view& rest) -> std::string_view {
        engine::utf8::take(rest);
        return "?";
    });
}
