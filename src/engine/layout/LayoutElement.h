// One element of a layout file with its styles applied: what the maker of a node reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/XmlElement.h"

namespace engine {

/// A value that cannot be read logs an error and counts as absent.
class LayoutElement {
public:
    /// `layout` names the file in log lines; lengths in per cent are shares of `parentSize`.
    LayoutElement(XmlElement element, std::string_view layout, Size parentSize);

    std::string_view kind() const { return m_element.name(); }
    Size parentSize() const { return m_parentSize; }
    /// The children of the styles, then the element's own.
    const std::vector<XmlElement>& children() const { return m_children; }

    std::optional<std::string_view> text(std::string_view name) const;
    std::optional<float> number(std::string_view name) const;
    std::optional<bool> flag(std::string_view name) const;
    std::optional<Color> color(std::string_view name) const;
    /// One length across the parent's width.
    std::optional<float> width(std::string_view name) const;
    /// Two lengths; a single one serves for both.
    std::optional<Point> pair(std::string_view name) const;
    std::optional<Size> size(std::string_view name) const;
    std::optional<Insets> insets(std::string_view name) const;

    /// What the attribute means, when it is one of `words`.
    template <class Enum>
    std::optional<Enum> choice(std::string_view name,
                               std::initializer_list<std::pair<std::string_view, Enum>> words) const {
        const auto value = text(name);
        for (const auto& [word, meaning] : words) {
            if (value == word) return meaning;
        }
        if (value) complain(name);
        return std::nullopt;
    }

    /// Logs the element's own attributes that nothing has asked for.
    void reportUnread() const;

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
        mutable bool isAccountedFor;
    };

    void absorb(const XmlElement& source, int depth);
    std::vector<float> lengths(std::string_view name) const;
    void complain(std::string_view name) const;

    XmlElement m_element;
    std::string_view m_layout;
    Size m_parentSize;
    std::vector<Attribute> m_attributes;  // Later ones win.
    std::vector<XmlElement> m_children;
};

}  // namespace engine
