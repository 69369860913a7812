// The texts of the user interface, by key.
#pragma once

#include <fmt/printf.h>

#include <map>
#include <string>
#include <string_view>

class Localization {
public:
    static Localization* sharedLocalization();

    /// Empty, with an error in the log, for a key that the table lacks.
    static const std::string& localizationString(std::string_view key);

    /// The text with its "%d" and "%s" places filled in.
    template <class... Args>
    static std::string format(std::string_view key, const Args&... args) {
        return formatText(key, fmt::make_printf_args(args...));
    }

    const std::string& parserJson(std::string_view key) const;

private:
    Localization();

    static std::string formatText(std::string_view key, fmt::printf_args args);

    std::map<std::string, std::string, std::less<>> m_texts;
};

namespace Utilities {

const std::string& getRoomTypeText(int serverRoomType);

}  // namespace Utilities
