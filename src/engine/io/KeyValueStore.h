// Small values that outlast the process, kept in one file of the data folder that only its owner can read.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    /// The store of the game, "store.json" in the data folder.
    static KeyValueStore& shared();

    /// A missing or damaged file gives an empty store.
    explicit KeyValueStore(std::string path);

    std::string text(std::string_view key, std::string_view fallback = "") const;
    int integer(std::string_view key, int fallback = 0) const;
    bool boolean(std::string_view key, bool fallback = false) const;

    void setText(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, int value);
    void setBoolean(std::string_view key, bool value);

    /// Writes the changes. Whenever the process dies, the file holds either all of them or none.
    bool flush();

private:
    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_changed = false;
};

}  // namespace engine
