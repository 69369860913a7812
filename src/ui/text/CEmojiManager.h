// Knows the emoji that chat lines and names may hold, and lays such texts into labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Label.h"

class CEmojiManager {
public:
    /// One emoji or one other character.
    struct Piece {
        std::string_view text;
        std::string_view picture;

        bool isEmoji() const { return !picture.empty(); }
    };

    static CEmojiManager* shareEmojiManager();

    /// From the text of an emoji table.
    explicit CEmojiManager(std::string_view table);

    /// The picture of the emoji that `text` starts with, and its length in bytes; empty when it starts with none.
    std::string_view getEmojiFile(std::string_view text, std::size_t& length) const;
    /// Takes the first piece off a non-empty text. A character that nothing can draw becomes "□".
    Piece takePiece(std::string_view& text) const;
    static engine::Ref<engine::Node> makeFace(std::string_view picture, float fontSize);

    /// Shows the text in the label; one wider than `width` is cut so that what stays and a "..." after it fit in
    /// `width`. Emoji make the label show its text
    /// through children; the result is then their size, and otherwise empty.
    engine::Size onCutShowText(std::string_view text, engine::Label* label, float width) const;
    /// The same without the mark. Returns the label's own text.
    std::string onCutShowText(std::string_view text, float width, engine::Label* label) const;

private:
    struct stEmojiInfo {
        std::string code1;
        std::string code2;
        std::string picture;
    };

    struct Stretch {
        std::string text;
        std::string_view picture;
    };

    std::vector<Stretch> cut(std::string_view text, const engine::Label& label, float width,
                             std::string_view mark) const;
    static engine::Size show(const std::vector<Stretch>& stretches, engine::Label& label);

    std::vector<stEmojiInfo> m_emoji;
};

namespace Utilities {

/// For every text that another player has written: names, chat lines, notices.
engine::Size onCutShowText(std::string_view text, engine::Label* label, float width);
std::string onCutShowText(std::string_view text, float width, engine::Label* label);

}  // namespace Utilities
