// Rich text in which every run is a paragraph of its own.
#pragma once

#include "ui/text/RichText.h"

class SimpleRichText : public RichText {
public:
    static engine::Ref<SimpleRichText> create(std::span<const TextType> runs, engine::Size size, engine::Align align);

    void reset(std::span<const TextType> runs, engine::Size size, engine::Align align) override;
};
