// Looks records up in the lists and maps of the stores, and keeps one record to a key.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

namespace records {

/// The first record that `matches`, or null.
template <class List, class Predicate>
auto* find(List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

/// A test for records whose `field` equals `key`. The field is copied, since in a packed record it may be unaligned.
template <class Record, class Field>
auto withKey(Field Record::*field, std::type_identity_t<Field> key) {
    return [=](const Record& record) {
        Field value;
        std::copy_n(reinterpret_cast<const char*>(&(record.*field)), sizeof value, reinterpret_cast<char*>(&value));
        return value == key;
    };
}

template <class List, class Record, class Field>
auto* find(List& list, Field Record::*field, std::type_identity_t<Field> key) {
    return find(list, withKey(field, key));
}

template <class List, class Record, class Field>
void erase(List& list, Field Record::*field, std::type_identity_t<Field> key) {
    list.erase(std::remove_if(list.begin(), list.end(), withKey(field, key)), list.end());
}

/// Overwrites the record that has this key, or appends it. Gives the stored record.
template <class List, class Record, class Field>
Record& put(List& list, Field Record::*field, std::type_identity_t<Field> key, const Record& record) {
    Record* stored = find(list, field, key);
    return stored ? (*stored = record) : list.emplace_back(record);
}

/// The value of a map under `key`, or null.
template <class Map, class Key>
auto* at(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of what was found, or an empty value.
template <class Value>
std::remove_const_t<Value> orEmpty(Value* found) {
    return found ? *found : std::remove_const_t<Value>{};
}

}  // namespace records
