/*
 * Builds a new list of labels and gives it to the view once it is complete. Each label gets its
 * wrap width before updateList() runs, because wrapping decides how high the label is.
 */
#include "ui/text/Paragraphs.h"

#include "engine/nodes/Label.h"
#include "ui/lists/ListContainer.h"

void showParagraphs(engine::ScrollView& view, std::span<const RichTextFormat> paragraphs) {
    const auto list = ListContainer::create();
    for (const RichTextFormat& paragraph : paragraphs) {
        if (paragraph.size == 0) continue;
        const auto label = engine::make<engine::Label>(paragraph.text, paragraph.size);
        label->setColor(paragraph.color);
        label->setAlign(engine::Align::Left);
        label->setWrapWidth(view.width());
        list->addNode(label);
    }
    list->updateList(1);
    view.setContainer(list);
    view.scrollToTop();
}
