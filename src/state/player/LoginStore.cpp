/*
 * Reads keyed values from the key-value store on every call and flushes every write at once, while
 * the prefixed account stays in memory.
 */
#include "state/player/LoginStore.h"

#include "engine/io/KeyValueStore.h"

namespace {
constexpr std::string_view kUserAccountPrefix = "xxxx";
}

void LoginStore::setUserAccount(std::string_view account) {
    // Expects the bare account; the result of getUserAccount would be prefixed twice.
    m_userAccount = std::string(kUserAccountPrefix).append(account);
}

std::string LoginStore::stored(std::string_view key, std::string_view fallback) {
    return engine::KeyValueStore::shared().text(key, fallback);
}

void LoginStore::store(std::string_view key, std::string_view value) {
    auto& values = engine::KeyValueStore::shared();
    values.setText(key, value);
    values.flush();
}
