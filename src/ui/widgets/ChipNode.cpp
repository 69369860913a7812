/*
 * Shows an amount as a row of glyph pictures and can play a flip on it. setString() keeps the
 * given text, turns it into single-byte letters and builds one sprite for each letter found in the
 * glyph table. The node's width follows the glyphs, while its height is fixed.
 */
#include "ui/widgets/ChipNode.h"

#include <cctype>
#include <optional>

#include "common/text/StringTool.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

constexpr float kLineHeight = 19;
constexpr float kBaseline = -1;

struct Glyph {
    char character;
    std::string_view picture;
    /// None: the height of the glyph before it.
    std::optional<float> y = kBaseline;
};

// An entry without a third value gets kBaseline, but {} means no height of its own. So in "57" the
// 7 stays at the -2 of the 5, while in "17" it stands at -1.
constexpr Glyph kGlyphs[] = {
    {'+', "number_add.png", {}},   {'-', "number_jiehao.png", 6.2f},
    {'.', "number_point.png", {}}, {',', "number_comma.png", {}},
    {'0', "number_0.png"},         {'1', "number_1.png"},
    {'2', "number_2.png"},         {'3', "number_3.png", {}},
    {'4', "number_4.png"},         {'5', "number_5.png", -2},
    {'6', "number_6.png"},         {'7', "number_7.png", {}},
    {'8', "number_8.png"},         {'9', "number_9.png", {}},
    {'B', "number_b.png", -2},     {'K', "number_k.png", -2},
    {'M', "number_m.png", -2},     {'T', "number_t.png", -2},
    {'W', "number_wan.png", {}},   {'Y', "number_yi.png", {}},
};

}  // namespace

void ChipNode::setString(std::string_view text) {
    m_text = std::string(text);
    std::string letters = m_text;
    // The loop below goes byte by byte, so these characters of several bytes must first become
    // single letters that the table knows.
    Utilities::string_replace(letters, "万", "W");
    Utilities::string_replace(letters, "亿", "Y");

    removeAllChildren();
    float x = 0;
    float y = 0;
    for (const unsigned char letter : letters) {
        // Small letters find the capital's glyph. The unsigned type matters, as toupper() does not
        // accept negative values other than EOF.
        const Glyph* glyph = std::ranges::find(kGlyphs, std::toupper(letter), &Glyph::character);
        if (glyph == std::end(kGlyphs)) {
            log::debug("can not find : {} ", static_cast<int>(letter));
            continue;
        }
        auto* sprite = add<Sprite>(glyph->picture);
        sprite->setAnchor({});
        y = glyph->y.value_or(y);
        sprite->setPosition({x, y});
        // Each glyph starts at a whole number: after two glyphs 10.6 wide, x is 10 and then 20.
        x = std::trunc(x + sprite->width());
    }
    setSize({x, kLineHeight});
}

void ChipNode::flipPoker() {
    // A flip that comes while one runs goes on from there and back to the scale at rest, so that the amount cannot
    // creep to nothing or fill the table.
    if (!isRunning(kFlipTag)) m_restingScale = scaleX();
    stopAction(kFlipTag);
    const float scale = m_restingScale;
    // From a resting scale of 0.5 it goes to 0.6, 0.4, 0.6 and back to 0.5 within 1.4 seconds.
    run(act::sequence(act::scaleTo(0.5f, 1.2f * scale), act::scaleTo(0.2f, 0.8f * scale),
                      act::scaleTo(0.2f, 1.2f * scale), act::scaleTo(0.5f, scale)),
        kFlipTag);
}
