/*
 * Supplies the table of makers that turn one layout element into a node of a given kind. A maker
 * creates its node and applies the attributes peculiar to the kind; Layout then applies the shared
 * ones, such as size and position, and adds the children. Attributes that a maker does not ask
 * for, and Layout does not either, are reported as unread.
 */
#include "engine/layout/BuiltInKinds.h"

#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Progress.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"

namespace engine {
namespace {

std::string_view textOf(const LayoutElement& element, std::string_view name) {
    return element.text(name).value_or("");
}

std::string captionOf(const LayoutElement& element) {
    // A textKey wins over a text. The text is then not read here at all, so an element that gives
    // both can have its text reported as unread.
    const auto key = element.text("textKey");
    return key ? Layout::textFor(*key) : std::string(textOf(element, "text"));
}

void applyFont(Label& label, const LayoutElement& element) {
    // Only attributes that are present are applied; the label keeps its own defaults for the rest.
    if (const auto size = element.number("fontSize")) label.setFontSize(*size);
    if (const auto bold = element.flag("bold")) label.setBold(*bold);
    if (const auto shadow = element.color("shadow")) label.setShadow(*shadow);
}

template <class T>
Ref<T> makePicture(const LayoutElement& element) {
    // Without a picture attribute the node is made with an empty picture name.
    const auto sprite = make<T>(textOf(element, "picture"));
    sprite->setFlipX(element.flag("flipX").value_or(false));
    sprite->setFlipY(element.flag("flipY").value_or(false));
    // The blend mode of the node is left alone unless the element names one, and add is the only
    // name offered.
    if (const auto blend = element.choice<Blend>("blend", {{"add", Blend::additive()}})) sprite->setBlend(*blend);
    return sprite;
}

Ref<Node> makePanel(const LayoutElement& element) {
    const auto panel = makePicture<NineSliceSprite>(element);
    if (const auto insets = element.insets("insets")) panel->setInsets(*insets);
    return panel;
}

Ref<Node> makeLabel(const LayoutElement& element) {
    const auto label = make<Label>();
    applyFont(*label, element);
    label->setAlign(
        element.choice<Align>("align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
            .value_or(Align::Center));
    using enum VerticalAlign;
    label->setVerticalAlign(
        element.choice<VerticalAlign>("verticalAlign", {{"top", Top}, {"center", Center}, {"bottom", Bottom}})
            .value_or(Center));
    // Both widths may be a share of the parent: 50% in a parent 640 wide gives 320.
    if (const auto width = element.width("wrap")) label->setWrapWidth(*width);
    if (const auto width = element.width("fit")) label->setFitWidth(*width);
    // The size attribute is used twice: as the box here, and again by the shared attributes, which
    // call setSize on the finished label.
    if (const auto box = element.size("size")) label->setBox(*box);
    label->setText(captionOf(element));
    return label;
}

Ref<Node> makeButton(const LayoutElement& element) {
    using enum Button::State;
    const auto button = make<Button>(textOf(element, "picture"));
    applyFont(*button->titleLabel(), element);
    // Only this normal title can come from a textKey; the titles of the other states below are
    // literal texts.
    button->setTitle(captionOf(element));
    if (const auto color = element.color("textColor")) button->setTitleColor(*color);
    // The attribute names are put together from the prefix and a suffix, so pressed gives
    // pressedPicture, pressedText and pressedTextColor. A state without such attributes is not
    // touched.
    for (const auto& [prefix, state] :
         {std::pair{"pressed", Pressed}, {"disabled", Disabled}, {"selected", Selected}}) {
        const std::string name = prefix;
        if (const auto picture = element.text(name + "Picture")) button->setPicture(*picture, state);
        if (const auto title = element.text(name + "Text")) button->setTitle(*title, state);
        if (const auto color = element.color(name + "TextColor")) button->setTitleColor(*color, state);
    }
    if (const auto scale = element.number("pressedScale")) button->setPressedScale(*scale);
    button->setSelected(element.flag("selected").value_or(false));
    return button;
}

Ref<Node> makeItem(const LayoutElement& element) {
    // Makes the picture for one state of the item, or null when the element does not name one.
    // Each face is a sprite of its own, so the size has to be set on each: a size of 200 60
    // stretches them all to 200 by 60.
    const auto face = [&](std::string_view name) -> Ref<Node> {
        const auto picture = element.text(name);
        if (!picture) return nullptr;
        const auto sprite = make<NineSliceSprite>(*picture);
        if (const auto size = element.size("size")) sprite->setSize(*size);
        return sprite;
    };
    return make<MenuItem>(face("picture"), nullptr, face("pressedPicture"), face("disabledPicture"));
}

Ref<Node> makeSlider(const LayoutElement& element) {
    const auto slider = make<Slider>(textOf(element, "track"), textOf(element, "fill"), textOf(element, "thumb"));
    slider->setRange(element.number("min").value_or(0), element.number("max").value_or(1));
    // The value defaults to 0 and not to the minimum, so a slider with min 5, max 10 and no value
    // still passes 0 to setValue.
    slider->setValue(element.number("value").value_or(0));
    return slider;
}

Ref<Node> makeSwitch(const LayoutElement& element) {
    const auto control = make<Switch>(textOf(element, "onPicture"), textOf(element, "offPicture"));
    control->setOn(element.flag("on").value_or(false));
    return control;
}

Ref<Node> makeEditBox(const LayoutElement& element) {
    const auto box = make<EditBox>(textOf(element, "picture"));
    TextField& field = *box->field();
    applyFont(field, element);
    const Color color = element.color("textColor").value_or(kWhite);
    // The placeholder falls back to the text colour, which itself falls back to white.
    field.setTextColors(color, element.color("placeholderColor").value_or(color));
    field.setPlaceholder(textOf(element, "placeholder"));
    if (const auto length = element.number("maxLength")) field.setMaxLength(static_cast<std::size_t>(*length));
    // A password of false is the same as none: the field gets no mask.
    if (element.flag("password").value_or(false)) field.setMask("*");
    return box;
}

Ref<Node> makeProgress(const LayoutElement& element) {
    using enum Progress::Shape;
    const auto shape = element.choice<Progress::Shape>("shape", {{"bar", Bar}, {"radial", Radial}});
    // An element without attributes gives a bar at 0 percent.
    const auto progress = make<Progress>(textOf(element, "picture"), shape.value_or(Bar));
    progress->setPercent(element.number("percent").value_or(0));
    return progress;
}

Ref<Node> makeScrollView(const LayoutElement& element) {
    using enum ScrollView::Direction;
    const auto direction = element.choice<ScrollView::Direction>(
        "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}});
    // The view starts without size or content. Layout sets its size from the shared attributes,
    // then sizes its container and puts the children in there.
    return make<ScrollView>(Size{}, nullptr, direction.value_or(Vertical));
}

Ref<Node> makeBitmapLabel(const LayoutElement& element) {
    // The text is taken literally here; a textKey is not looked up.
    return make<BitmapLabel>(textOf(element, "font"), textOf(element, "text"));
}

template <class T>
Ref<Node> makePlain(const LayoutElement&) {
    // The element is ignored because these kinds have no attributes of their own; what they are
    // given is handled by the shared attributes.
    return make<T>();
}

}  // namespace

std::map<std::string, Layout::Maker, std::less<>> builtInKinds() {
    // This is the starting content of the registry in Layout, where registerKind can add to it or
    // replace an entry. The names include and timeline are absent because Layout handles them
    // itself, before it looks for a maker.
    return {
        {"node", makePlain<Node>},  {"sprite", makePicture<Sprite>},
        {"panel", makePanel},       {"color", makePlain<ColorLayer>},
        {"label", makeLabel},       {"bitmapLabel", makeBitmapLabel},
        {"button", makeButton},     {"menu", makePlain<Menu>},
        {"item", makeItem},         {"slider", makeSlider},
        {"switch", makeSwitch},     {"editBox", makeEditBox},
        {"progress", makeProgress}, {"clip", makePlain<ClipNode>},
        {"scroll", makeScrollView},
    };
}

}  // namespace engine
