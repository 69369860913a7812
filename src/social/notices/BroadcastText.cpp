#include "social/notices/BroadcastText.h"

#include "ui/text/RichText.h"

engine::Ref<engine::Node> makeBroadcastText(const DropText& run) {
    TextType text(run.size, "", run.text, run.color);
    if (run.size > 0) text.size = run.size;  // A broadcast may be smaller than other rich text.
    const auto line = RichText::create({&text, 1}, {}, engine::Align::Left);
    line->setAnchor({0, 0.5f});
    return line;
}
