/*
 * Replaces the character layout by one label for each run, which wraps its own text and is the
 * only piece on its line. Emoji are not looked up here. With a height above 0 each label gets the
 * whole box.
 */
#include "ui/text/SimpleRichText.h"

using namespace engine;

Ref<SimpleRichText> SimpleRichText::create(std::span<const TextType> runs, Size size, Align align) {
    const auto text = make<SimpleRichText>();
    text->reset(runs, size, align);
    return text;
}

void SimpleRichText::reset(std::span<const TextType> runs, Size size, Align align) {
    begin(runs);
    for (const TextType& run : runs) {
        const Ref<Label> label = labelFor(run, run.text);
        label->setAlign(align);
        if (size.height > 0) {
            label->setBox(size);
        } else {
            label->setWrapWidth(size.width);
        }
        append(*createLine(), label);
    }
    placeLines(align);
}
