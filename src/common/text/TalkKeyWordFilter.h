// Masks the banned words of a chat line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

class TalkKeyWordFilter {
public:
    /// The filter with the packaged words.
    static TalkKeyWordFilter* getIntance();

    /// Each word ends with ",".
    explicit TalkKeyWordFilter(std::string_view words);

    /// One "*" for each character of a banned word of 2 to 15 bytes.
    std::string filter(std::string_view text) const;

private:
    std::unordered_set<std::uint32_t> m_hashes;
};
