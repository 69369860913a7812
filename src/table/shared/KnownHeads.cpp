/*
 * Keeps one map from account to head name for the whole program, looked up by string view without
 * building a string.
 */
#include "table/shared/KnownHeads.h"

#include <map>

namespace knownHeads {
namespace {

std::map<std::string, std::string, std::less<>>& heads() {
    static std::map<std::string, std::string, std::less<>> named;
    return named;
}

}  // namespace

// The pointer leads into the map, so use it before a `forget` can erase its entry.
const std::string* of(std::string_view account) {
    const auto named = heads().find(account);
    return named == heads().end() ? nullptr : &named->second;
}

void note(std::string_view account, std::string_view head) {
    heads().insert_or_assign(std::string(account), std::string(head));
}

void forget() {
    heads().clear();
}

void forget(std::string_view account) {
    if (const auto named = heads().find(account); named != heads().end()) heads().erase(named);
}

}  // namespace knownHeads
