// How a computer player decides: by his script while it lasts, then by his style.
#pragma once

#include <deque>
#include <optional>

#include "standin/dealer/Hand.h"

namespace standin {

enum class Style {
    Passive,    ///< Checks or calls.
    Folding,    ///< Checks or folds.
    Stalling,   ///< Lets his time run out.
    Plausible,  ///< Plays by the strength of his hand and the pot odds.
};

class Opponent {
public:
    explicit Opponent(Style style, std::string_view script = {}) : m_style(style) { addScript(script); }

    void setStyle(Style style) { m_style = style; }
    /// For his next turns, in the words of parseActions().
    void addScript(std::string_view script);

    /// Seconds until he acts; nothing when he never will.
    std::optional<double> thinkingTime(Dice& dice) const;
    /// A legal action for the seat whose turn it is.
    Action decide(const Hand& hand, Dice& dice);

private:
    Action wish(const Hand& hand, Dice& dice);

    Style m_style;
    std::deque<Action> m_script;
};

}  // namespace standin
