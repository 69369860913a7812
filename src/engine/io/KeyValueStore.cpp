/*
 * Keeps settings as text in memory, loaded from one JSON file on construction and written back
 * only by flush. Integers and booleans are stored in their text form, a boolean as 1 or 0. Setters
 * leave the file alone, so their changes are lost unless flush follows.
 */
#include "engine/io/KeyValueStore.h"

#include <json/value.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"

namespace engine {

KeyValueStore& KeyValueStore::shared() {
    static auto* store = new KeyValueStore(Files::writableFolder() + "store.json");
    return *store;
}

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path)) {
    const auto contents = Files::read(m_path);
    if (!contents) return;
    const auto root = JsonValue::parseObject(*contents);
    if (!root) {
        log::warning("{} is damaged; starting from the default settings", m_path);
        return;
    }
    // A number in the file becomes its decimal text; a boolean, array or object becomes an empty
    // text.
    for (const std::string& key : root->keys()) m_values[key] = (*root)[key].text();
}

std::string KeyValueStore::text(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

int KeyValueStore::integer(std::string_view key, int fallback) const {
    return parseNumber<int>(text(key)).value_or(fallback);
}

bool KeyValueStore::boolean(std::string_view key, bool fallback) const {
    return integer(key, fallback) != 0;
}

void KeyValueStore::setText(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // The check for a new key matters when an empty text is stored: the fresh entry is empty too
    // and would compare as unchanged.
    m_changed |= isNew || entry->second != value;
    entry->second = value;
}

void KeyValueStore::setInteger(std::string_view key, int value) {
    setText(key, std::to_string(value));
}

void KeyValueStore::setBoolean(std::string_view key, bool value) {
    setInteger(key, value);
}

bool KeyValueStore::flush() {
    if (!m_changed) return true;
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : m_values) root[key] = value;
    // A failed write leaves the store marked as changed, so the next flush tries again.
    m_changed = !Files::write(m_path, toJsonText(root));
    return !m_changed;
}

}  // namespace engine
