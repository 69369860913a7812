// What an event carries: nothing, a number, a text, or a message or record. It is valid only during the post.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

class EventData {
public:
    EventData() = default;
    EventData(std::nullptr_t) {}

    template <class Number>
    requires std::integral<Number> || std::is_enum_v<Number> EventData(Number number)
        : m_number(static_cast<std::int64_t>(number)), m_type(&typeid(std::int64_t)) {}

    EventData(std::string_view text) : m_text(text), m_type(&typeid(std::string_view)) {}
    EventData(const std::string& text) : EventData(std::string_view(text)) {}
    EventData(const char* text) : EventData(std::string_view(text)) {}

    template <class Record>
    requires std::is_class_v<Record> EventData(const Record* record)
        : m_record(record), m_type(record ? &typeid(Record) : nullptr) {}

    bool isEmpty() const { return m_type == nullptr; }
    bool isNumber() const { return holds(typeid(std::int64_t)); }
    bool isText() const { return holds(typeid(std::string_view)); }

    /// 0 unless the event carries a number.
    template <class Number = int>
    Number number() const {
        return static_cast<Number>(m_number);
    }

    /// Empty unless the event carries a text.
    std::string_view text() const { return m_text; }

    /// Null unless the event carries a record of exactly this type.
    template <class Record>
    const Record* as() const {
        return holds(typeid(Record)) ? static_cast<const Record*>(m_record) : nullptr;
    }

private:
    bool holds(const std::type_info& type) const { return m_type && *m_type == type; }

    std::int64_t m_number = 0;
    std::string_view m_text;
    const void* m_record = nullptr;
    const std::type_info* m_type = nullptr;
};
