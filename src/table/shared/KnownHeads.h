// The heads that the web service has named for the players at this table, by account, so that neither a seat whose
// player the seats pass round nor a row of the chat's records asks for a head that is known.
#pragma once

#include <string>
#include <string_view>

namespace knownHeads {

/// The head named for `account`, or null while none is.
const std::string* of(std::string_view account);
void note(std::string_view account, std::string_view head);
/// The table's seats have left; the next table asks afresh.
void forget();
/// That player's head has changed, so the next who shows it asks for it.
void forget(std::string_view account);

}  // namespace knownHeads
