// An amount of chips written in picture digits.
#pragma once

#include "engine/scene/Node.h"

class ChipNode : public engine::Node {
public:
    static engine::Ref<ChipNode> create() { return engine::make<ChipNode>(); }

    ChipNode() { setCascadeColor(true); }

    /// Digits, "+", "-", ".", ",", the letters K, M, B and T, "万" and "亿".
    void setString(std::string_view text);
    /// Swells and shrinks twice.
    void flipPoker();

    std::string_view shownText() const override { return m_text; }

private:
    static constexpr int kFlipTag = 1;

    std::string m_text;
    float m_restingScale = 1;
};
