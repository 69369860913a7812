/*
 * Parses JSON text into one shared document and hands out views into it. The lookups return views
 * that share ownership of that document, so a member stays usable after the root view is gone.
 * Reads go through value(), which stands in a null value for an empty view, so a chain of lookups
 * through absent members ends in the caller's fallback.
 */
#include "engine/io/JsonValue.h"

#include <json/json.h>

#include "engine/core/Numbers.h"

namespace engine {

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
    constexpr int kDeepestNesting = 64;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kDeepestNesting;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    auto root = std::make_shared<Json::Value>();
    // The reader returns false for a syntax error but throws when the nesting passes the stack
    // limit, so both outcomes have to be turned into nullopt.
    try {
        if (text.empty() || !reader->parse(text.begin(), text.end(), root.get(), nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    return JsonValue(std::move(root));
}

std::optional<JsonValue> JsonValue::parseObject(std::string_view text) {
    auto root = parse(text);
    return root && root->isObject() ? root : std::nullopt;
}

const Json::Value& JsonValue::value() const {
    return m_value ? *m_value : Json::Value::nullSingleton();
}

bool JsonValue::isNull() const {
    return value().isNull();
}

bool JsonValue::isObject() const {
    return value().isObject();
}

bool JsonValue::isArray() const {
    return value().isArray();
}

bool JsonValue::isString() const {
    return value().isString();
}

bool JsonValue::isNumber() const {
    return value().isNumeric();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    // The kind is checked first because find raises an error on a value such as an array.
    const Json::Value* member = isObject() ? value().find(key.begin(), key.end()) : nullptr;
    // The pointer shares ownership of the whole document while pointing at the member, so nothing
    // is copied.
    return member ? JsonValue({m_value, member}) : JsonValue();
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> items;
    if (!isArray()) return items;
    for (const Json::Value& item : value()) items.push_back(JsonValue({m_value, &item}));
    return items;
}

std::vector<std::string> JsonValue::keys() const {
    return isObject() ? value().getMemberNames() : std::vector<std::string>();
}

std::string JsonValue::text(std::string_view fallback) const {
    // A boolean, object, array or null gives the fallback.
    return isString() || isNumber() ? value().asString() : std::string(fallback);
}

std::int64_t JsonValue::integer(std::int64_t fallback) const {
    constexpr double kLargest = 9e18;
    if (value().isInt64() || value().isBool()) return value().asInt64();
    if (isString()) return parseNumber<std::int64_t>(value().asString()).value_or(fallback);
    // Reached by fractions and by integers beyond the signed range: 3.7 gives 3 and -3.7 gives -3.
    // The limit lies below 2^63, about 9.22e18, so the cast cannot overflow.
    return isNumber() && std::abs(real()) < kLargest ? static_cast<std::int64_t>(real()) : fallback;
}

double JsonValue::real(double fallback) const {
    if (isString()) return parseNumber<double>(value().asString()).value_or(fallback);
    return isNumber() ? value().asDouble() : fallback;
}

bool JsonValue::boolean(bool fallback) const {
    return value().isBool() || isNumber() ? value().asBool() : fallback;
}

std::string JsonValue::toString() const {
    return toJsonText(value());
}

std::string toJsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // With 15 significant digits 0.1 is written as 0.1 and not as 0.10000000000000001.
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

}  // namespace engine
