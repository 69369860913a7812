// Runs of text in several sizes and colours with emoji among them, wrapped character by character.
#pragma once

#include <span>

#include "common/text/TextType.h"
#include "engine/nodes/Label.h"

/// Its children are its lines, from the top. Its own colour tints them.
class RichText : public engine::Node {
public:
    /// Lines wrap at the width of `size`, unless that is 0.
    static engine::Ref<RichText> create(std::span<const TextType> runs, engine::Size size, engine::Align align);

    RichText();

    virtual void reset(std::span<const TextType> runs, engine::Size size, engine::Align align);

    /// All runs as one text.
    std::string_view shownText() const override { return m_plainText; }

protected:
    void begin(std::span<const TextType> runs);
    engine::Node* createLine();
    static void append(engine::Node& line, engine::Ref<engine::Node> piece);
    static engine::Ref<engine::Label> labelFor(const TextType& run, std::string_view text);
    void placeLines(engine::Align align);

private:
    void layOut(const TextType& run, float wrapWidth);

    std::string m_plainText;
};
