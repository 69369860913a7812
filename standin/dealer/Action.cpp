/*
 * Reads a script of actions word by word and stops at the first it cannot read, keeping those
 * before it.
 */
#include "standin/dealer/Action.h"

#include <sstream>

#include "engine/core/Log.h"

namespace standin {

std::vector<Action> parseActions(std::string_view text) {
    // The position of a word is cast to Action::Kind, so both orders must match.
    static constexpr std::string_view kWords[] = {"fold", "check", "call", "raise", "all-in"};

    std::string spaced(text);
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream words(spaced);
    std::vector<Action> actions;
    for (std::string word; words >> word;) {
        const auto* found = std::ranges::find(kWords, word);
        Action action{found == std::end(kWords) ? Action::Fold : static_cast<Action::Kind>(found - kWords)};
        // A raise takes the next word as its amount and fails without a number.
        if (found == std::end(kWords) || (action.kind == Action::Raise && !(words >> action.amount))) {
            engine::log::error("stand-in: cannot read the script \"{}\" at \"{}\"", text, word);
            break;
        }
        actions.push_back(action);
    }
    return actions;
}

}  // namespace standin
