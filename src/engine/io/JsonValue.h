// Reads JSON that came from outside: every accessor takes a default and none throws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace engine {

/// A view of one value that keeps its document alive. A member that is absent is a null value.
class JsonValue {
public:
    JsonValue() = default;

    /// Nothing for a text that is not JSON.
    static std::optional<JsonValue> parse(std::string_view text);
    /// Nothing unless the text is a JSON object.
    static std::optional<JsonValue> parseObject(std::string_view text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;

    JsonValue operator[](std::string_view key) const;
    /// The entries of an array; none for anything else.
    std::vector<JsonValue> items() const;
    /// The member names of an object; none for anything else.
    std::vector<std::string> keys() const;

    /// A string as it is, a number in decimal.
    std::string text(std::string_view fallback = "") const;
    /// A number without its fraction, a boolean as 0 or 1, or a string that is a whole number.
    std::int64_t integer(std::int64_t fallback = 0) const;
    double real(double fallback = 0) const;
    bool boolean(bool fallback = false) const;

    /// The value as compact JSON.
    std::string toString() const;
    /// For making a changed copy.
    const Json::Value& value() const;

private:
    explicit JsonValue(std::shared_ptr<const Json::Value> value) : m_value(std::move(value)) {}

    std::shared_ptr<const Json::Value> m_value;
};

/// Compact JSON with its UTF-8 left as it is.
std::string toJsonText(const Json::Value& value);

}  // namespace engine
