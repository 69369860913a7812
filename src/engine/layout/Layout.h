// Builds nodes from the layout files of the bundle. docs/layouts.md gives the format.
#pragma once

#include <functional>

#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutElement.h"

namespace engine {

class Layout {
public:
    /// Makes the node of one element; the attributes that all elements share are applied afterwards.
    using Maker = std::function<Ref<Node>(const LayoutElement&)>;

    /// A layout that is missing or damaged logs an error and gives an empty root.
    static LayoutBindings read(std::string_view name);

    /// One node of a kind and style, anchored at its centre unless the style says otherwise.
    template <class T>
    static Ref<T> create(std::string_view kind, std::string_view style) {
        const Ref<Node> node = createNode(kind, style);
        return dynamic_cast<T*>(node.get());
    }

    static void registerKind(std::string_view kind, Maker maker);
    template <class T>
    static void registerKind(std::string_view kind) {
        registerKind(kind, [](const LayoutElement&) { return make<T>(); });
    }

    /// Where `textKey` attributes get their texts.
    static void setTextSource(std::function<std::string(std::string_view key)> source);
    static std::string textFor(std::string_view key);

private:
    explicit Layout(std::string_view name) { m_bindings.m_layout = name; }

    static Ref<Node> createNode(std::string_view kind, std::string_view style);
    Ref<Node> buildFile(std::string_view name, Size parentSize, const LayoutElement* includer);
    Ref<Node> build(const LayoutElement& element);
    void finish(Node& node, const LayoutElement& element);
    void addChildren(Node& node, const LayoutElement& element);

    LayoutBindings m_bindings;
    int m_includeDepth = 0;
};

}  // namespace engine
