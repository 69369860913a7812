/*
 * Gathers the strings that must stay out of a log and looks for them there. Tokens and keys count
 * wherever they occur, even inside a longer word, while passwords, which may be as short as a
 * small number, count only where holdsWord finds them standing alone. Findings are non-fatal
 * GoogleTest failures, so one run can name several secrets.
 */
#include "support/LogSecrets.h"

#include <gtest/gtest.h>

#include <cctype>

#include "common/config/Settings.h"
#include "desktop/java/PlatformAnswers.h"
#include "standin/web/Scripts.h"
#include "standin/world/Rooms.h"

namespace LogSecrets {

std::vector<std::string> standInTokens() {
    std::vector<std::string> tokens{std::string(standin::kWebToken)};
    for (const std::string_view token : PlatformAnswers::kTokens) tokens.emplace_back(token);
    return tokens;
}

namespace {

/// As a log line would most likely show bytes that are not text.
std::string hexOf(std::string_view bytes, const char* digits) {
    std::string hex;
    // The casts keep both indexes in 0 to 15: where char is signed, a byte such as 0xAF would be
    // negative and its shift would point before the digits.
    for (const char byte : bytes) {
        hex += digits[static_cast<unsigned char>(byte) >> 4];
        hex += digits[static_cast<unsigned char>(byte) & 0xF];
    }
    return hex;
}

}  // namespace

std::vector<std::string> settingsSecrets() {
    const Settings& settings = *Settings::shared();
    const std::string_view deviceKey = settings.deviceKey;
    // The device key is a vector and a key, which a line may show apart.
    const std::string_view half = deviceKey.substr(0, deviceKey.size() / 2);
    std::vector<std::string> secrets;
    // The second half takes the odd byte: 5 bytes split into 2 and 3.
    for (const std::string_view secret : {std::string_view(settings.loginSalt), std::string_view(settings.transportKey),
                                          deviceKey, half, deviceKey.substr(half.size())}) {
        if (secret.empty()) continue;
        secrets.emplace_back(secret);
        // Both cases are kept, since the search is case-sensitive.
        secrets.push_back(hexOf(secret, "0123456789abcdef"));
        secrets.push_back(hexOf(secret, "0123456789ABCDEF"));
    }
    return secrets;
}

std::vector<std::string> roomPasswords(const standin::Rooms& rooms) {
    std::vector<std::string> passwords;
    for (const auto& [id, room] : rooms.all()) {
        if (!room.password.empty()) passwords.push_back(room.password);
    }
    return passwords;
}

bool holdsWord(std::string_view text, std::string_view word) {
    const auto isWordByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // A comma or point between digits belongs to the number it groups: 123 is not found in 123,456 or 1.123.
    const auto isGrouping = [&](char c) { return c == ',' || c == '.'; };
    // find() would report an empty word in any text.
    if (word.empty()) return false;
    // Goes on one byte after a rejected hit: in "1234 123" the first 123 runs into a digit, and
    // the second counts.
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        // In "1.123" the point has a digit on both sides, so 123 is joined. In "room,123" it is
        // not, since the comma follows a letter.
        const bool joinedBefore =
            at > 0 && (isWordByte(text[at - 1]) ||
                       (at > 1 && isGrouping(text[at - 1]) && isDigit(text[at - 2]) && isDigit(word.front())));
        // In "123." the word stands alone, as no digit follows the point.
        const bool joinedAfter =
            end < text.size() && (isWordByte(text[end]) || (end + 1 < text.size() && isGrouping(text[end]) &&
                                                            isDigit(text[end + 1]) && isDigit(word.back())));
        if (!joinedBefore && !joinedAfter) return true;
    }
    return false;
}

void expectNoneIn(std::string_view log, const std::vector<std::string>& secrets,
                  const std::vector<std::string>& passwords) {
    for (const std::string& secret : secrets) {
        EXPECT_FALSE(!secret.empty() && log.find(secret) != std::string_view::npos) << "the log gives away " << secret;
    }
    for (const std::string& password : passwords) {
        if (!holdsWord(log, password)) continue;
        // The first line that holds it, to tell a password logged from a number that only looks the same.
        std::string_view line;
        // Stops at the first line that matches. The last line may lack its line break, and min()
        // then keeps remove_prefix within `rest`.
        for (std::string_view rest = log; !rest.empty() && line.empty();) {
            const std::string_view next = rest.substr(0, rest.find('\n'));
            if (holdsWord(next, password)) line = next;
            rest.remove_prefix(std::min(rest.size(), next.size() + 1));
        }
        ADD_FAILURE() << "the log gives away the password " << password << ": " << line;
    }
}

}  // namespace LogSecrets
