/*
 * Parses JSON from a file or from a text in memory. Input that does not parse turns into a null
 * value, so callers get a value and never an optional to check.
 */
#include "common/text/JsonText.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

engine::JsonValue Utilities::getJsonFromFile(std::string_view path) {
    const auto text = engine::Files::read(path);
    if (!text) {
        engine::log::error("Json: File is not exists! {}", path);
        return {};
    }
    const auto root = engine::JsonValue::parse(*text);
    if (!root) engine::log::error("Json::Reader Parse error! {}", path);
    return root.value_or(engine::JsonValue());
}

std::string Utilities::getJsonValueByText(std::string_view json, std::string_view key) {
    // A damaged text is not logged here; the member is then looked up in a null value.
    return engine::JsonValue::parse(json).value_or(engine::JsonValue())[key].text();
}
