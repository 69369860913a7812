/*
 * Turns layout files into node trees and gathers the named nodes and handler senders for
 * LayoutBindings. For each element, build calls the kind's maker, centres the node, applies the
 * shared attributes and lets finish add the children, which come back through build. A parent must
 * have its final size before its children are made, because their percentages are taken from it.
 * Makers, parsed files and the text source live in one registry for the whole process.
 */
#include "engine/layout/Layout.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/layout/BuiltInKinds.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// The outermost file has depth 0, so eight includes inside one another are built and a ninth gives
// an empty node. This is what ends a circle of includes.
constexpr int kDeepestInclude = 8;

struct Registry {
    std::map<std::string, Layout::Maker, std::less<>> makers = builtInKinds();
    std::map<std::string, XmlElement, std::less<>> files;
    std::function<std::string(std::string_view)> textSource;
};

Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

XmlElement rootOf(std::string_view name) {
    XmlElement& root = registry().files[std::string(name)];
    // A parsed file stays in the cache, so later changes to it are not seen. A failed one stays
    // absent and is loaded, and logged, again on the next call.
    if (!root) root = XmlElement::load(fmt::format("layouts/{}.xml", name), "layout");
    if (!root) log::error("layout {} is missing or damaged", name);
    return root;
}

// Touches only what the element gives, so it can run twice on one node, with the later call
// overriding the earlier.
void applySharedAttributes(Node& node, const LayoutElement& element) {
    if (const auto name = element.text("name")) node.setName(*name);
    if (const auto size = element.size("size")) node.setSize(*size);
    if (const auto position = element.pair("at")) node.setPosition(*position);
    if (const auto anchor = element.pair("anchor")) node.setAnchor(*anchor);
    if (const auto scale = element.pair("scale")) node.setScale(scale->x, scale->y);
    if (const auto rotation = element.number("rotation")) node.setRotation(*rotation);
    if (const auto skew = element.pair("skew")) node.setSkew(*skew);
    if (const auto z = element.number("z")) node.setZOrder(static_cast<int>(*z));
    if (const auto tag = element.text("tag")) node.setTag(parseNumber<int>(*tag).value_or(kNoTag));
    if (const auto visible = element.flag("visible")) node.setVisible(*visible);
    if (const auto color = element.color("color")) {
        node.setColor(*color);
        node.setOpacity(color->a);
    }
    // Comes after the colour, whose alpha also sets the opacity: with the colour #FF000080 and an
    // opacity of 255 the node ends at 255.
    if (const auto opacity = element.number("opacity")) node.setOpacity(static_cast<int>(*opacity));
    if (const auto cascade = element.flag("cascadeOpacity")) node.setCascadeOpacity(*cascade);
    if (const auto cascade = element.flag("cascadeColor")) node.setCascadeColor(*cascade);
    if (const auto modal = element.flag("modal")) node.setModal(*modal);
}

void applyHandlerName(Node& node, const LayoutElement& element) {
    // Other nodes do not read these two attributes, so reportUnread names them there.
    if (auto* control = dynamic_cast<Control*>(&node)) {
        control->setHandlerName(element.text("handler").value_or(""));
        control->setEnabled(element.flag("enabled").value_or(true));
    } else if (auto* item = dynamic_cast<MenuItem*>(&node)) {
        item->setHandlerName(element.text("handler").value_or(""));
        item->setEnabled(element.flag("enabled").value_or(true));
    }
}

// Gives the default place, so it must run before the shared attributes that may override it. In a
// parent of 400 by 300 the position is 200, 150.
void center(Node& node, Size parentSize) {
    node.setPlacedByCorner(false);
    node.setAnchor({0.5f, 0.5f});
    node.setPosition(parentSize.center());
}

}  // namespace

LayoutBindings Layout::read(std::string_view name) {
    Layout layout(name);
    layout.m_bindings.m_root = layout.buildFile(name, windowSize(), nullptr);
    // The move is spelled out because a member, unlike a local variable, is not moved on return by
    // itself.
    return std::move(layout.m_bindings);
}

Ref<Node> Layout::createNode(std::string_view kind, std::string_view style) {
    Layout layout(style);
    // The style is wrapped in an element of the wanted kind and built as usual. The parent size is
    // zero, so a width of 50% comes to 0 and one of 100%-24 to -24.
    return layout.build({XmlElement::parse(fmt::format("<{} style='{}'/>", kind, style)), style, {}});
}

void Layout::registerKind(std::string_view kind, Maker maker) {
    registry().makers[std::string(kind)] = std::move(maker);
}

void Layout::setTextSource(std::function<std::string(std::string_view)> source) {
    registry().textSource = std::move(source);
}

std::string Layout::textFor(std::string_view key) {
    if (registry().textSource) return registry().textSource(key);
    log::error("no source for the text key {}", key);
    return "";
}

Ref<Node> Layout::buildFile(std::string_view name, Size parentSize, const LayoutElement* includer) {
    const auto root = make<Node>();
    // A file whose root gives no size fills its parent.
    root->setSize(parentSize);
    if (m_includeDepth > kDeepestInclude) {
        log::error("layout {} includes itself", name);
        return root;
    }
    const LayoutElement element(rootOf(name), name, parentSize);
    applySharedAttributes(*root, element);
    element.reportUnread();
    if (includer) {
        center(*root, parentSize);
        // The attributes of the include override those of the file, and do so before the children
        // are built. An include of size 200 100 thus makes 50% inside the file mean 100 by 50.
        applySharedAttributes(*root, *includer);
    }
    ++m_includeDepth;
    addChildren(*root, element);
    --m_includeDepth;
    // An included root is recorded by finish instead; adding it here as well would list it twice.
    if (!includer && !root->name().empty()) m_bindings.m_members.push_back(root);
    return root;
}

Ref<Node> Layout::build(const LayoutElement& element) {
    Ref<Node> node;
    if (element.kind() == "include") {
        node = buildFile(element.text("layout").value_or(""), element.parentSize(), &element);
    } else if (const auto maker = registry().makers.find(element.kind()); maker != registry().makers.end()) {
        // A maker must not return null, as the node is dereferenced at once.
        node = maker->second(element);
        center(*node, element.parentSize());
        applySharedAttributes(*node, element);
    } else {
        log::error("layout {}: there is no kind of node called {}", m_bindings.m_layout, element.kind());
        // The blank node keeps the parent's addChild working; the children of the unknown element
        // are not built.
        return make<Node>();
    }
    finish(*node, element);
    return node;
}

void Layout::finish(Node& node, const LayoutElement& element) {
    applyHandlerName(node, element);
    if (!node.name().empty()) m_bindings.m_members.emplace_back(&node);
    if (!node.handlerName().empty()) m_bindings.m_senders.emplace_back(&node, false);

    if (auto* scrollView = dynamic_cast<ScrollView*>(&node)) {
        // The lengths in contentSize refer to the parent of the view, not to the view: 100% 900
        // for a view 300 wide in a parent 640 wide gives 640 by 900.
        scrollView->container()->setSize(element.size("contentSize").value_or(node.size()));
        addChildren(*scrollView->container(), element);
        scrollView->scrollToTop();
    } else {
        addChildren(node, element);
    }
    // Has to come last, when the maker, the shared attributes and the scroll view have read what
    // they use.
    element.reportUnread();
}

void Layout::addChildren(Node& node, const LayoutElement& element) {
    for (const XmlElement& xml : element.children()) {
        const LayoutElement child(xml, m_bindings.m_layout, node.size());
        if (child.kind() == "timeline") {
            // The timeline gets the node with only those children attached that were written
            // before it.
            runTimeline(node, child, m_bindings.m_layout);
        } else {
            node.addChild(build(child));
        }
    }
}

}  // namespace engine
