/*
 * Helpers without state of their own for cutting text and building small nodes.
 */
#include "ui/widgets/WidgetTools.h"

#include "engine/core/Utf8.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

// With n = 5 at most four characters remain; n = 0 means no limit.
std::string cutString(std::string_view text, std::size_t n) {
    return std::string(n == 0 ? text : utf8::first(text, n - 1));
}

std::string Mytrim(std::string_view text) {
    std::string trimmed(text);
    std::erase_if(trimmed, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == ' '; });
    return trimmed;
}

void addTextForNode(Node* node, std::string_view text, float fontSize) {
    if (node) node->add<Label>(text, fontSize)->setPosition(node->size().center());
}

Ref<MenuItem> singleImgBtn(std::string_view picture, MenuItem::Callback callback) {
    const auto pressed = make<Sprite>(picture);
    pressed->setScale(1.1f);
    // Shifts the picture by half its growth: at a width of 100 the center is 50 and the shift -5,
    // half of the 10 added.
    pressed->setPosition(pressed->size().center() * -0.1f);
    return make<MenuItem>(make<Sprite>(picture), std::move(callback), pressed);
}
