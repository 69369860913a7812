/*
 * Loads one table of texts on first use and answers from it for as long as the program runs. The
 * static calls go through the shared instance to parserJson(), and formatText() then fills printf
 * places in what was found. Results are references into the table or to one shared empty string,
 * so they outlive the call.
 */
#include "common/text/Localization.h"

#include "common/text/JsonText.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"

Localization* Localization::sharedLocalization() {
    static auto* instance = new Localization;
    return instance;
}

Localization::Localization() {
    const engine::JsonValue table = Utilities::getJsonFromFile("Text/ChineseName.json");
    for (const std::string& key : table.keys()) m_texts[key] = table[key].text();
}

const std::string& Localization::localizationString(std::string_view key) {
    return sharedLocalization()->parserJson(key);
}

const std::string& Localization::parserJson(std::string_view key) const {
    if (const auto found = m_texts.find(key); found != m_texts.end()) return found->second;
    engine::log::error("there is no text for the key \"{}\"", key);
    return StringTool::EmptyString;
}

std::string Localization::formatText(std::string_view key, fmt::printf_args args) {
    const std::string& text = localizationString(key);
    try {
        return fmt::vsprintf(text, args);
    } catch (const fmt::format_error& error) {
        // A text whose places do not match the values is shown unfilled, so the exception does not
        // reach the caller.
        engine::log::error("the text of the key \"{}\" does not fit its values: {}", key, error.what());
        return text;
    }
}

const std::string& Utilities::getRoomTypeText(int serverRoomType) {
    constexpr std::string_view kKeys[] = {"roomType_common",     "roomType_junior", "roomType_middle",
                                          "roomType_middle",     "roomType_master", "roomType_area",
                                          "roomType_selfcreate", "roomType_sng",    "roomType_mtt"};
    // Nine rows make 0 to 8 valid; -1 or 9 would index outside the array and takes row 0 instead.
    const bool known = serverRoomType >= 0 && serverRoomType < std::ssize(kKeys);
    return Localization::localizationString(kKeys[known ? serverRoomType : 0]);
}
