/*
 * Hides listed words in a chat line. The constructor keeps just the hash of each word, and
 * filter() hashes every short run of characters in the line and looks it up. Runs are built from
 * whole UTF-8 characters, so a match never starts or ends inside one.
 */
#include "common/text/TalkKeyWordFilter.h"

#include "common/text/Encoding.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

constexpr std::string_view kWordFile = "Text/talkKeyWord.txt";
constexpr std::size_t kShortestWord = 2;  // bytes
constexpr std::size_t kLongestWord = 15;

std::string packagedWords() {
    const auto words = engine::Files::read(kWordFile);
    if (!words) engine::log::error("{} is missing", kWordFile);
    return words.value_or("");
}

}  // namespace

TalkKeyWordFilter* TalkKeyWordFilter::getIntance() {
    static auto* instance = new TalkKeyWordFilter(packagedWords());
    return instance;
}

TalkKeyWordFilter::TalkKeyWordFilter(std::string_view words) {
    // What follows the last comma is cut off; a list without a comma gives no words, because npos
    // + 1 is 0.
    for (const std::string& word : StringTool::split(words.substr(0, words.rfind(',') + 1), ",")) {
        m_hashes.insert(BKDRHash(word));
    }
}

std::string TalkKeyWordFilter::filter(std::string_view text) const {
    std::string masked(text);
    const std::vector<std::string> characters = parseUTF8(text);
    for (std::size_t start = 0; start < characters.size(); ++start) {
        std::string window;
        for (std::size_t last = start; last < characters.size(); ++last) {
            window += characters[last];
            // The window only grows from here, so no longer run from this start can match.
            if (window.size() > kLongestWord) break;
            if (window.size() < kShortestWord || !m_hashes.contains(BKDRHash(window))) continue;
            engine::log::debug("find key Word {}", window);
            // Windows come from the unmasked text while the stars go into the copy, where every
            // occurrence is replaced at once. The stars count characters, not bytes.
            Utilities::string_replace(masked, window, std::string(last - start + 1, '*'));
        }
    }
    return masked;
}
